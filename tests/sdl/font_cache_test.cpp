#include "platform/sdl/font_cache.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/recording_log.h"

namespace {

using platform::sdl::FontCache;
using platform::sdl::FontFace;
using platform::sdl::FontFile;
using platform::sdl::kFontFaceCount;

// The installed fonts, with the lookups counted per face and `missing` hidden.
struct CountingFinder {
  std::array<int, kFontFaceCount> lookups{};
  std::optional<FontFace> missing;

  platform::sdl::FontFinder Finder() {
    return [this](FontFace face, bool bold) -> std::optional<FontFile> {
      ++lookups[static_cast<std::size_t>(face)];
      if (face == missing) return std::nullopt;
      return platform::sdl::FindFontFile(face, bold);
    };
  }
};

std::vector<std::string> Warnings(const platform::RecordingLog& log) {
  std::vector<std::string> found;
  for (const std::string& line : log.Formatted()) {
    if (line.starts_with("warning")) found.push_back(line);
  }
  return found;
}

// Starting costs one lookup, for the Latin face; each other face is looked up
// once, when a text first needs it.
TEST(FontCacheTest, LooksAFaceUpOnlyWhenATextNeedsIt) {
  CountingFinder finder;
  FontCache fonts(nullptr, finder.Finder());
  ASSERT_TRUE(fonts.Usable());
  ASSERT_NE(fonts.Get(FontFace::Latin, false, 30), nullptr);
  EXPECT_EQ(finder.lookups, (std::array<int, kFontFaceCount>{1, 0, 0, 0, 0, 0, 0}));
  for (int face = 1; face < kFontFaceCount; ++face) EXPECT_FALSE(fonts.LookedUp(FontFace(face))) << face;

  EXPECT_TRUE(fonts.Provides(FontFace::CjkKorean, U'\uD55C'));
  EXPECT_NE(fonts.Get(FontFace::CjkKorean, false, 24), nullptr);
  EXPECT_NE(fonts.Get(FontFace::CjkKorean, false, 40), nullptr);
  EXPECT_TRUE(fonts.LookedUp(FontFace::CjkKorean));
  EXPECT_EQ(finder.lookups[static_cast<std::size_t>(FontFace::CjkKorean)], 1) << "once for every size";
  EXPECT_FALSE(fonts.LookedUp(FontFace::CjkJapanese));
  EXPECT_FALSE(fonts.LookedUp(FontFace::Thai));
}

// A face that is not installed leaves one warning, however often a text asks
// for it; its characters are then not claimed by it, so another font or a
// box stands in.
TEST(FontCacheTest, AMissingFaceIsReportedOnceAndProvidesNothing) {
  CountingFinder finder;
  finder.missing = FontFace::Thai;
  platform::RecordingLog log;
  FontCache fonts(&log, finder.Finder());
  ASSERT_TRUE(fonts.Usable());
  EXPECT_TRUE(Warnings(log).empty()) << "nothing needed the missing face yet";
  for (int size : {20, 30, 30}) EXPECT_EQ(fonts.Get(FontFace::Thai, false, size), nullptr) << size;
  EXPECT_EQ(fonts.Get(FontFace::Thai, true, 30), nullptr);
  EXPECT_FALSE(fonts.Provides(FontFace::Thai, U'\u0E01'));
  const std::vector<std::string> warnings = Warnings(log);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("Noto Sans Thai"), std::string::npos) << warnings[0];
  EXPECT_EQ(finder.lookups[static_cast<std::size_t>(FontFace::Thai)], 1);
  EXPECT_NE(fonts.Get(FontFace::Latin, false, 30), nullptr) << "the others still work";
}

TEST(FontCacheTest, WithoutTheLatinFaceTheCacheIsNotUsable) {
  CountingFinder finder;
  finder.missing = FontFace::Latin;
  platform::RecordingLog log;
  FontCache fonts(&log, finder.Finder());
  EXPECT_FALSE(fonts.Usable());
  EXPECT_EQ(fonts.Get(FontFace::Latin, false, 30), nullptr);
  EXPECT_EQ(Warnings(log).size(), 1u);
}

}  // namespace
