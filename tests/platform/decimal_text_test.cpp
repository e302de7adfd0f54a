/*
 * Checks the conversions between numbers and decimal text in both directions. Parsing is tried on
 * a table of texts, where a refused text is expected as an empty optional. Writing goes into a
 * char array the caller owns, and the shortest form is fed back through the parser to show that
 * nothing is lost.
 */
#include "platform/decimal_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

struct ParseCase {
  const char* name;
  const char* text;
  std::optional<float> expected;
};

class DecimalParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DecimalParseTest, TakesOnlyAWholeFiniteNumber) {
  EXPECT_EQ(platform::ParseFloat(GetParam().text), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, DecimalParseTest,
    ::testing::Values(ParseCase{"Fraction", "1.25", 1.25f}, ParseCase{"Negative", "-0.5", -0.5f},
                      ParseCase{"Exponent", "2e3", 2000.0f}, ParseCase{"Integer", "7", 7.0f},
                      ParseCase{"Empty", "", std::nullopt}, ParseCase{"TrailingWord", "1.5x", std::nullopt},
                      ParseCase{"LeadingSpace", " 1", std::nullopt}, ParseCase{"Comma", "1,5", std::nullopt},
                      ParseCase{"Infinite", "inf", std::nullopt}, ParseCase{"NotANumber", "nan", std::nullopt},
                      ParseCase{"TooLarge", "1e60", std::nullopt}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(DecimalTextTest, FixedTextHasTheAskedFiguresAndSaysWhenItDoesNotFit) {
  char room[32];
  EXPECT_EQ(platform::FixedText(room, 3.14159, 2), "3.14");
  // 2.5 is exact in binary and lies halfway between 2 and 3, so this pins the tie going to the
  // even neighbour.
  EXPECT_EQ(platform::FixedText(room, 2.5, 0), "2");
  EXPECT_EQ(platform::FixedText(room, -1.0, 20), "-1.000000000");  // at most nine figures
  char small[3];
  // "12345.0" needs seven characters and the array has three, so a lone "?" comes back, not a cut
  // number.
  EXPECT_EQ(platform::FixedText(small, 12345.0, 1), "?");
}

TEST(DecimalTextTest, ShortestTextReadsBackAsTheSameFloat) {
  for (const float value : {0.1f, 1.0f / 3.0f, 1e-7f, 123456.78f, -2.5f, std::numeric_limits<float>::max()}) {
    char room[32];
    const std::string text(platform::ShortestText(room, value));
    EXPECT_EQ(platform::ParseFloat(text), value) << text;
  }
  char room[32];
  EXPECT_EQ(platform::ShortestText(room, 0.1f), "0.1");
}

}  // namespace
