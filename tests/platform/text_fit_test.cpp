/*
 * Checks how a text is fitted into a box: at its own size, shrunk on one line, wrapped, or
 * reported as not fitting. FitText asks a measuring callback for sizes, and Glyphs supplies one
 * with simple arithmetic, so the expected results can be worked out by hand.
 */
#include "platform/text_fit.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {
namespace {

// A text of `glyphs` characters, each half its size wide, one size per line;
// wrapping fills each line to the wrap width with whole characters.
MeasureText Glyphs(int glyphs, int* calls = nullptr) {
  return [glyphs, calls](int size, int wrapWidth) {
    if (calls != nullptr) ++*calls;
    const int advance = size / 2;
    // At least one glyph a line keeps the divisor below above zero when the wrap width is narrower
    // than a glyph.
    const int perLine = wrapWidth > 0 ? std::max(1, wrapWidth / advance) : glyphs;
    // Rounds up: 60 glyphs at 8 a line take 8 lines, which at size 24 is 192 high and far over a
    // room of 30.
    const int lines = (glyphs + perLine - 1) / perLine;
    return TextSize{std::min(glyphs, perLine) * advance, lines * size};
  };
}

struct FitCase {
  const char* name;
  int glyphs;
  int roomWidth;
  int roomHeight;
  TextFit expected;
};

// Must stay in FitCase's namespace for gtest to find it. The printed name becomes part of the
// test's name, so it must be unique and hold no spaces.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

class TextFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFitTest, ShrinksToTheMinimumThenWrapsAndNeverCuts) {
  const FitCase& c = GetParam();
  const TextFit fit = FitText(Glyphs(c.glyphs), 40, c.roomWidth, c.roomHeight);
  EXPECT_EQ(fit.pixelSize, c.expected.pixelSize);
  EXPECT_EQ(fit.wrapWidth, c.expected.wrapWidth);
  EXPECT_EQ(fit.fits, c.expected.fits);
}

// Size 40: 20 pixels a glyph, 40 a line; the minimum is 24.
INSTANTIATE_TEST_SUITE_P(Boxes, TextFitTest,
                         ::testing::Values(FitCase{"FitsAtItsOwnSize", 10, 200, 40, {40, 0, true}},
                                           FitCase{"ShrinksOnOneLine", 10, 150, 40, {30, 0, true}},
                                           FitCase{"ShrinksToTheMinimumExactly", 10, 120, 40, {24, 0, true}},
                                           FitCase{"WrapsAtTheLargestSizeThatFits", 20, 200, 90, {40, 200, true}},
                                           FitCase{"WrapsSmallerWhenTheBoxIsLow", 20, 200, 70, {35, 200, true}},
                                           FitCase{"ReportsATextThatFitsNoWay", 60, 100, 30, {24, 100, false}}),
                         ::testing::PrintToStringParamName());

TEST(TextFitCostTest, ATextThatFitsIsMeasuredOnce) {
  int calls = 0;
  FitText(Glyphs(5, &calls), 40, 400, 40);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace platform
