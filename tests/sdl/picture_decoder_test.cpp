// Downloaded pictures are decoded off the frame, and a header naming too many
// pixels (one picture, or all together) is refused before any decoding.

#include "platform/sdl/picture_decoder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "platform/picture_size.h"
#include "tests/platform/png_header.h"

namespace {

using platform::sdl::Picture;
using platform::sdl::PictureDecoder;

class PictureDecoderTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The error_code overload keeps a failed removal from throwing out of the teardown.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before its path is handed to a request.
    std::ofstream(folder / name, std::ios::binary) << bytes;
    return folder / name;
  }
  // Takes finished decodes frame after frame until `count` have come.
  std::vector<PictureDecoder::Done> TakeAll(PictureDecoder& decoder, std::size_t count) {
    std::vector<PictureDecoder::Done> all;
    // There is no time limit, so `count` must not exceed the requests still to be answered.
    while (all.size() < count) {
      decoder.TakeFinished([&all](PictureDecoder::Done& done) { all.push_back(std::move(done)); });
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return all;
  }
  // Stands in for the real decoder: a picture of the header's size, without its pixels.
  PictureDecoder::Decode Recording() {
    return [this](std::span<const std::uint8_t> bytes) -> std::optional<Picture> {
      // A PNG's signature (8 bytes), chunk length and type (8) and IHDR data (13) make 29 bytes.
      // The input must be at least that long with a readable size, since the result is
      // dereferenced unchecked.
      const auto size = platform::ReadPictureSize(std::string_view(reinterpret_cast<const char*>(bytes.data()), 29));
      decoded.push_back(size->pixels());
      return Picture{size->width, size->height, {}};
    };
  }

  std::vector<std::int64_t> decoded;  // pixels of each picture decoded
  // The process id and test name keep tests that run at the same time out of each other's folders.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("brindleton-decoder-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

// Order matters, as accepted pictures add up: "tall" (8,192 pixels), "full_1" and "full_2"
// (4,194,304 each) and "full_3" (4,177,920) reach 12,574,720. "full_4" would make it 16,769,024
// and is refused, yet the 64 pixels of the next one still fit, so a refused picture uses up
// nothing.
TEST_F(PictureDecoderTest, HugePicturesAreRefusedUndecodedAndAllTogetherAreCapped) {
  struct Case {
    const char* name;
    std::string bytes;
    bool drawn;
    const char* refusal;  // part of it; empty: none
  };
  using platform::testing::PngHeader;
  // In order: the fourth full-sized one would pass the cap on all of them.
  const std::vector<Case> cases = {
      {"huge", PngHeader(8192, 8192), false, "too large (8192x8192)"},
      {"tall", PngHeader(1, 8192), true, ""},
      {"one_pixel_over", PngHeader(2049, 2048), false, "too large"},
      {"full_1", PngHeader(2048, 2048), true, ""},
      {"full_2", PngHeader(2048, 2048), true, ""},
      {"full_3", PngHeader(2048, 2040), true, ""},
      {"full_4", PngHeader(2048, 2048), false, "too much memory"},
      {"small_after_the_cap", PngHeader(8, 8), true, ""},
      {"text", "<html>not found</html>", false, "no PNG or WebP"},
      {"missing", "", false, ""},
  };
  PictureDecoder decoder(Recording());
  for (const Case& c : cases) {
    // This file is never created, but its path is still requested: the answer must come back with
    // neither a picture nor a refusal text.
    if (c.name != std::string("missing")) Write(c.name, c.bytes);
    decoder.Request(c.name, folder / c.name);
  }
  const std::vector<PictureDecoder::Done> all = TakeAll(decoder, cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Results must come in request order; a mismatch stops the test, because the checks below pair
    // both lists by index.
    ASSERT_EQ(all[i].name, cases[i].name);
    EXPECT_EQ(all[i].picture.has_value(), cases[i].drawn) << cases[i].name;
    EXPECT_NE(all[i].refusal.find(cases[i].refusal), std::string::npos) << cases[i].name << ": " << all[i].refusal;
    // Searching for an empty text succeeds in any string, so the line above cannot catch an
    // unexpected refusal; this one does.
    EXPECT_EQ(all[i].refusal.empty(), std::string(cases[i].refusal).empty()) << cases[i].name;
  }
  // The limits are also checked on what was actually decoded, not just on the reported outcome.
  for (const std::int64_t pixels : decoded) EXPECT_LE(pixels, platform::kMostPicturePixels);
  std::int64_t total = 0;
  for (const std::int64_t pixels : decoded) total += pixels;
  EXPECT_LE(total, platform::kMostPicturePixelsInAll);
}

TEST_F(PictureDecoderTest, FramesGoOnWhileAPictureDecodes) {
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  PictureDecoder decoder([released](std::span<const std::uint8_t>) -> std::optional<Picture> {
    // Blocks until the test releases it, so the outcome does not depend on how fast the machine
    // is.
    released.wait();
    return Picture{8, 8, std::vector<std::uint8_t>(256, 255)};
  });
  decoder.Request("slow", Write("slow.png", platform::testing::PngHeader(8, 8)));
  int taken = 0;
  for (int frame = 0; frame < 100; ++frame) {
    decoder.TakeFinished([&taken](PictureDecoder::Done&) { ++taken; });
  }
  EXPECT_EQ(taken, 0) << "nothing is handed over while the decode runs, and no frame waited for it";
  // Has to come before TakeAll, which would otherwise poll forever for a decode that cannot
  // finish.
  release.set_value();
  const std::vector<PictureDecoder::Done> all = TakeAll(decoder, 1);
  ASSERT_TRUE(all[0].picture.has_value());
  EXPECT_EQ(all[0].picture->width, 8);
}

}  // namespace
