/*
 * Checks that a picture survives being saved as PNG and decoded from memory, that damaged or
 * missing input gives no picture, and which strings count as web addresses.
 */
#include "platform/sdl/picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/sdl/sdl_system.h"

namespace {

using platform::sdl::Picture;

std::vector<std::uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(PictureTest, PngRoundTripKeepsPixelsAndRejectsDamage) {
  // Three by two pixels at four bytes each need the 24 bytes pushed below; the largest, 230, still
  // fits a byte.
  Picture picture{3, 2, {}};
  for (std::uint8_t i = 0; i < 24; ++i) picture.rgba.push_back(static_cast<std::uint8_t>(i * 10));
  const auto path = std::filesystem::temp_directory_path() / "brindleton-picture-test.png";
  ASSERT_TRUE(platform::sdl::SavePng(picture, path));
  const std::vector<std::uint8_t> bytes = ReadAll(path);
  // The bytes are already in memory, so the file can go before any assertion might end the test
  // early.
  std::filesystem::remove(path);
  const auto decoded = platform::sdl::DecodePicture(bytes);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->width, 3);
  EXPECT_EQ(decoded->rgba, picture.rgba);
  EXPECT_EQ(decoded->PixelAt(1, 0), 0x28323C46u);  // bytes 40, 50, 60, 70
  EXPECT_EQ(decoded->PixelAt(3, 0), 0u);           // outside

  const std::vector<std::uint8_t> truncated(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
  std::vector<std::uint8_t> garbage(bytes.size(), 0x5A);
  std::vector<std::uint8_t> hugeHeader = bytes;
  // Offset 16 follows the 8-byte signature and the chunk's 4-byte length and 4-byte type. It is
  // the width's highest byte, so 3 becomes 0x7F000003.
  hugeHeader[16] = 0x7F;  // width of the IHDR chunk, far too large (and a broken checksum)
  for (const auto& damaged : {truncated, garbage, hugeHeader, std::vector<std::uint8_t>{}}) {
    EXPECT_FALSE(platform::sdl::DecodePicture(damaged));
  }
  EXPECT_FALSE(platform::sdl::LoadPicture("/no/such/picture.png"));
  // Two by two pixels need 16 bytes, so a buffer of 3 must be refused.
  EXPECT_FALSE(platform::sdl::SavePng(Picture{2, 2, std::vector<std::uint8_t>(3)}, path));
}

TEST(PictureTest, OnlyWebAddressesAreOpened) {
  // The scheme matches in either case, and a bare host is enough.
  for (const char* url : {"https://example.com/a?b=c", "http://x", "HTTPS://Example.com"}) {
    EXPECT_TRUE(platform::sdl::IsWebAddress(url)) << url;
  }
  // Besides other schemes, an address with nothing after the slashes or with a space or newline in
  // it is refused.
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "https://", "ftp://x", "", "https://a b",
                          "https://x\n", "/usr/bin/xterm", "market://details?id=1"}) {
    EXPECT_FALSE(platform::sdl::IsWebAddress(url)) << url;
  }
}

}  // namespace
