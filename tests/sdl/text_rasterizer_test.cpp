/*
 * Draws text with the installed Noto fonts and judges the coverage bitmaps by where their ink
 * lies, so no reference pictures are needed. The fixture creates one rasterizer per test, and Draw
 * passes text, style and wrap width to it, with a width of 0 meaning no wrapping. InkedPixels and
 * InkBounds then reduce a bitmap to amounts and positions that tests compare with each other: bold
 * with regular, one line with the next, one script with another. The last test stacks many bitmaps
 * into a panel and saves it as a picture for people to look at.
 */
#include "platform/sdl/text_rasterizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sdl/coverage_png.h"
#include "tests/sdl/language_samples.h"

namespace {

using platform::sdl::CjkVariant;
using platform::sdl::TextBitmap;
using platform::sdl::TextStyle;

// Counts pixels more than half covered, so the faint antialiased edges of glyphs don't add to the
// ink.
int InkedPixels(const TextBitmap& bitmap) {
  return static_cast<int>(
      std::count_if(bitmap.coverage.begin(), bitmap.coverage.end(), [](auto v) { return v > 128; }));
}

// Bounds of the ink inside columns [fromX, toX): first and last inked row and column.
struct Ink {
  // -1 means that no ink was found; tests rely on it to tell an empty area from ink at row or
  // column 0.
  int top = -1, bottom = -1, left = -1, right = -1;
};

// Rows are limited to [fromY, toY) in the same way; a negative toY stands for the bitmap's full
// height.
Ink InkBounds(const TextBitmap& bitmap, int fromX, int toX, int fromY = 0, int toY = -1) {
  Ink ink;
  if (toY < 0) toY = bitmap.height;
  for (int y = fromY; y < toY; ++y) {
    for (int x = fromX; x < toX; ++x) {
      if (bitmap.coverage[static_cast<std::size_t>(y * bitmap.width + x)] <= 128) continue;
      if (ink.top < 0) ink.top = y;
      ink.bottom = y;
      // The first inked pixel must replace the -1 outright, since a plain minimum would stay at -1
      // forever. The maximum for the right edge has no such problem.
      ink.left = ink.left < 0 ? x : std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
    }
  }
  return ink;
}

// Holds for text drawn without a wrap width, where newlines alone make lines. It gives 1 for empty
// text, while the rasterizer reports 0 lines there.
int ExplicitLines(std::string_view text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

class TextRasterizerTest : public ::testing::Test {
 protected:
  // The member initializer has already run by now. A fatal failure in SetUp keeps the test body
  // from running, so the tests may use the pointer without a check.
  void SetUp() override { ASSERT_NE(rasterizer, nullptr) << "no Noto Sans found through fontconfig"; }
  TextBitmap Draw(std::string_view text, TextStyle style = {}, int maxWidth = 0) {
    return rasterizer->Rasterize(text, style, maxWidth);
  }
  std::unique_ptr<platform::sdl::TextRasterizer> rasterizer = platform::sdl::CreateTextRasterizer();
};

TEST_F(TextRasterizerTest, EveryLanguageSampleDrawsInkOnItsOwnLines) {
  for (const auto& sample : testing_samples::kLanguageSamples) {
    for (std::string_view text : sample.texts) {
      TextStyle style;
      style.cjk = sample.cjk;
      const TextBitmap bitmap = Draw(text, style);
      EXPECT_EQ(bitmap.lineCount, ExplicitLines(text)) << sample.tag << ": " << text;
      // Coverage holds one value per pixel, row by row. The check is fatal because the sizes below
      // mean nothing if the buffer doesn't match them.
      ASSERT_EQ(bitmap.coverage.size(), static_cast<std::size_t>(bitmap.width * bitmap.height));
      // Roughly one inked pixel in eight of a 30 px line's box; blank or tofu-only text is far below.
      EXPECT_GT(InkedPixels(bitmap), bitmap.width * 30 / 16) << sample.tag << ": " << text;
      int width = 0;
      int height = 0;
      // Measure must agree with Rasterize to the pixel, or a box laid out from the measured size
      // would not fit the drawn text.
      rasterizer->Measure(text, style, 0, width, height);
      EXPECT_EQ(width, bitmap.width) << text;
      EXPECT_EQ(height, bitmap.height) << text;
    }
  }
}

TEST_F(TextRasterizerTest, NewlinesMakeLinesOfEqualPitch) {
  const TextBitmap one = Draw("Gold");
  const TextBitmap three = Draw("Gold\n\nGold");
  EXPECT_EQ(three.lineCount, 3);
  // The two bitmaps differ by two lines, so subtracting the heights cancels whatever a single
  // line's height includes beyond the pitch.
  const int pitch = (three.height - one.height) / 2;
  EXPECT_GT(pitch, 30);
  // The last line's ink is the first line's, moved down by two pitches.
  const Ink first = InkBounds(three, 0, three.width, 0, pitch);
  const Ink last = InkBounds(three, 0, three.width, 2 * pitch, three.height);
  EXPECT_EQ(last.top - first.top, 2 * pitch);
  EXPECT_EQ(InkBounds(three, 0, three.width, pitch, 2 * pitch).top, -1);  // the empty line stays empty
}

TEST_F(TextRasterizerTest, ScriptsShareOneBaseline) {
  // Latin, then Thai (a flat-bottomed consonant, then one with stacked marks
  // that reach above the font's ascent), then Devanagari.
  for (std::string_view text : {"H\u0E01", "H\u0E01\u0E34\u0E49\u0E49", "H\u092E"}) {
    const TextBitmap bitmap = Draw(text);
    const TextBitmap latin = Draw("H");
    // The width of "H" drawn alone tells where the second character starts. The columns around
    // that border are left out so that neither glyph's ink counts for the other.
    const Ink h = InkBounds(bitmap, 0, latin.width - 2);
    const Ink other = InkBounds(bitmap, latin.width + 1, bitmap.width);
    // Without ink the bottom would be -1, and the comparison below would report a wrong baseline
    // instead of a missing glyph.
    ASSERT_GE(other.bottom, 0) << text;
    EXPECT_NEAR(other.bottom, h.bottom, 1) << text;
  }
}

TEST_F(TextRasterizerTest, WrapsToTheWidthAtAllowedBreaks) {
  TextStyle style;
  const std::string thai = "คุณสนุกสนานไปกับการเล่นหรือไม่?";
  const TextBitmap wide = Draw(thai, style);
  const TextBitmap wrapped = Draw(thai, style, wide.width / 2);
  EXPECT_GE(wrapped.lineCount, 2);
  EXPECT_LE(wrapped.width, wide.width / 2);
  // Wrapping works inside each "\n" paragraph.
  int width = 0;
  int height = 0;
  rasterizer->Measure("Match only", style, 0, width, height);
  // The limit is the exact width of "Match only", so neither sentence fits on one line and each
  // takes two, which makes four.
  EXPECT_EQ(Draw("Match only 4 sides.\nMatch all 6 sides.", style, width).lineCount, 4);
}

TEST_F(TextRasterizerTest, AlignmentPlacesShortLines) {
  const std::string text = "Gold gold gold\nG";
  const auto shortLineLeft = [&](TextStyle::Align align) {
    TextStyle style;
    style.align = align;
    const TextBitmap bitmap = Draw(text, style);
    // Scanning from half the height down leaves out the long first line, so the left edge found is
    // that of the lone "G".
    return std::pair(InkBounds(bitmap, 0, bitmap.width, bitmap.height / 2).left, bitmap.width);
  };
  const auto [left, width] = shortLineLeft(TextStyle::Align::Left);
  const auto [center, unused1] = shortLineLeft(TextStyle::Align::Center);
  const auto [right, unused2] = shortLineLeft(TextStyle::Align::Right);
  EXPECT_LT(left, 5);
  // A centered "G" starts left of the middle by half its own width; the check accepts a start from
  // 20 pixels left of the middle up to the middle itself.
  EXPECT_NEAR(center, width / 2 - 10, 10);
  EXPECT_GT(right, width - 40);
}

TEST_F(TextRasterizerTest, BoldIsHeavier) {
  TextStyle bold;
  bold.bold = true;
  for (std::string_view text : {"Gold 1234", "ไม่พอทอง", "ゴールド"}) {
    // Asks for over a tenth more ink, so that a small difference in the outlines doesn't pass as
    // bold.
    EXPECT_GT(InkedPixels(Draw(text, bold)), InkedPixels(Draw(text)) * 11 / 10) << text;
  }
}

TEST_F(TextRasterizerTest, HostileTextNeverBreaksIt) {
  EXPECT_EQ(Draw("").lineCount, 0);
  EXPECT_EQ(Draw("").coverage.size(), 0u);
  // Covers invalid UTF-8, control characters, bare newlines and bare spaces. The second view needs
  // its length of 6 because it holds a NUL, where a view made from the plain literal would end.
  for (std::string_view text : {std::string_view("\xFF\xFE\xC3"), std::string_view("a\0b\r\n\x01", 6),
                                std::string_view("\n\n"), std::string_view("   ")}) {
    const TextBitmap bitmap = Draw(text, {}, 5);
    EXPECT_EQ(bitmap.coverage.size(), static_cast<std::size_t>(bitmap.width * bitmap.height));
  }
  TextStyle zero;
  zero.pixelSize = 0;
  EXPECT_EQ(Draw("Gold", zero).width, 0);
}

// Stacks bitmaps into one panel with a margin, for a picture to look at.
TextBitmap Panel(const std::vector<TextBitmap>& parts, int width, int margin) {
  TextBitmap panel;
  panel.width = width;
  panel.height = margin;
  // One margin lies above the first part and one below each part: heights 30 and 40 with a margin
  // of 14 give 14 + 44 + 54 = 112.
  for (const TextBitmap& part : parts) panel.height += part.height + margin;
  panel.coverage.assign(static_cast<std::size_t>(panel.width * panel.height), 0);
  int y = margin;
  for (const TextBitmap& part : parts) {
    // A part wider than the panel starts at column 0, and the loop below cuts off its right side
    // rather than writing into the next row.
    const int x = std::max(0, (width - part.width) / 2);
    for (int row = 0; row < part.height; ++row) {
      for (int column = 0; column < part.width && x + column < width; ++column) {
        panel.coverage[static_cast<std::size_t>((y + row) * width + x + column)] =
            part.coverage[static_cast<std::size_t>(row * part.width + column)];
      }
    }
    y += part.height + margin;
  }
  return panel;
}

// Writes the panel of the languages with the hardest scripts; set
// BRINDLETON_TEXT_PNG_DIR to keep the pictures somewhere to look at.
TEST_F(TextRasterizerTest, WritesAPanelOfThaiHindiKoreanJapaneseAndChinese) {
  const char* dir = std::getenv("BRINDLETON_TEXT_PNG_DIR");
  const std::filesystem::path out = dir != nullptr ? dir : std::filesystem::temp_directory_path() / "brindleton-text";
  std::filesystem::create_directories(out);
  // Once as the popups show them, once wrapped narrow to see the break points.
  for (const auto& [name, maxWidth] : {std::pair("text_panel.png", 600), std::pair("text_panel_wrapped.png", 260)}) {
    std::vector<TextBitmap> parts;
    for (const auto& sample : testing_samples::kLanguageSamples) {
      const std::string tag = sample.tag;
      if (tag != "th" && tag != "hi" && tag != "ko" && tag != "ja" && tag != "zh-hans" && tag != "zh-hant") continue;
      for (std::string_view text : sample.texts) {
        TextStyle style;
        style.cjk = sample.cjk;
        parts.push_back(Draw(text, style, maxWidth));
      }
    }
    // At 640 wide, the panel leaves at least 20 pixels on both sides of text wrapped to 600.
    const TextBitmap panel = Panel(parts, 640, 14);
    const std::filesystem::path file = out / name;
    ASSERT_TRUE(platform::sdl::SaveCoveragePng(panel, file.string(), {0xF4, 0xF6, 0xFF}, {0x24, 0x30, 0x56}));
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
  }
}

}  // namespace
