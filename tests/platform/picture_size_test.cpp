/*
 * Feeds hand-built PNG and lossless WebP headers to the size reader and checks the sides it
 * returns or that it refuses. Png and Webp build just the leading bytes of a picture, with no
 * pixel data behind them.
 */
#include "platform/picture_size.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Png(unsigned width, unsigned height) {
  // The explicit length keeps the zero bytes, at which a plain C string would end. The high byte
  // of each side follows first, so 180 becomes 00 00 00 B4.
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (const unsigned side : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((side >> shift) & 0xFF);
  }
  return bytes + std::string("\x08\x06\0\0\0", 5);
}

// A lossless WebP header: RIFF, WEBP, VP8L, the signature byte, 14-bit sides minus one.
std::string Webp(unsigned width, unsigned height) {
  // The shift binds tighter than the or: 300 by 96 packs as 299 | 95 << 14, then goes out low byte
  // first.
  const unsigned bits = (width - 1) | (height - 1) << 14;
  std::string bytes = std::string("RIFF\x20\0\0\0WEBPVP8L\x10\0\0\0\x2f", 21);
  for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>((bits >> shift) & 0xFF);
  return bytes + std::string(8, '\0');
}

TEST(PictureSize, ReadsPngAndWebpHeadersAndRefusesEverythingElse) {
  const auto png = platform::ReadPictureSize(Png(180, 170));
  ASSERT_TRUE(png.has_value());
  EXPECT_EQ(png->width, 180);
  EXPECT_EQ(png->height, 170);
  const auto webp = platform::ReadPictureSize(Webp(300, 96));
  ASSERT_TRUE(webp.has_value());
  EXPECT_EQ(webp->width, 300);
  EXPECT_EQ(webp->height, 96);
  // 8193 is one past the largest side accepted below. The cuts at 20 and 24 bytes drop the PNG
  // height and the last packed WebP byte.
  for (const std::string& bytes : {Png(0, 10), Png(8193, 10), Png(10, 8192).substr(0, 20), std::string("<html>"),
                                   std::string(), Webp(10, 10).substr(0, 24), std::string(64, '\0')}) {
    EXPECT_FALSE(platform::ReadPictureSize(bytes).has_value()) << bytes.size();
  }
  EXPECT_TRUE(platform::ReadPictureSize(Png(8192, 8192)).has_value());
}

}  // namespace
