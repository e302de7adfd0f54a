/*
 * Checks the text measurer that estimates sizes from glyph counts. Each case puts a text in a
 * Label, measures it at 20 pixels and compares width and height; a separate case counts the log
 * lines.
 */
#include "platform/text_measure.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/recording_log.h"
#include "platform/ui.h"

namespace platform {
namespace {

// At 20 pixels a glyph is estimated 10 wide and a line 27 tall.
struct EstimateCase {
  const char* name;
  std::string text;
  int wrapWidth;
  TextSize expected;
};
// gtest finds this through EstimateCase's namespace and builds the test names from it, so names
// must be unique and without spaces.
void PrintTo(const EstimateCase& c, std::ostream* os) { *os << c.name; }

class EstimateTest : public ::testing::TestWithParam<EstimateCase> {};

TEST_P(EstimateTest, CountsGlyphsNotBytesAndWrapsEachOwnLine) {
  RecordingLog log;
  EstimatedTextMeasure estimate(log);
  Label label;
  label.SetText(GetParam().text);
  // A wrap width of 0 means no wrapping. At 100, ten glyphs fit a line: 25 glyphs take three
  // lines, 81 tall, and a line of twelve followed by its own break and two more also takes three.
  const TextSize size = estimate.Measure(label, 20, GetParam().wrapWidth, HanForms::Japanese);
  EXPECT_EQ(size.width, GetParam().expected.width);
  EXPECT_EQ(size.height, GetParam().expected.height);
}

INSTANTIATE_TEST_SUITE_P(Texts, EstimateTest,
                         ::testing::Values(EstimateCase{"OneLine", "abcdef", 0, {60, 27}},
                                           EstimateCase{"ThreeByteGlyphs", "ヘルプ", 0, {30, 27}},
                                           EstimateCase{"WrappedInThree", std::string(25, 'a'), 100, {100, 81}},
                                           EstimateCase{"OwnBreaksWrapApart", "aaaaaaaaaaaa\nbb", 100, {100, 81}},
                                           EstimateCase{"EmptyLineStillTakesOne", "a\n\nb", 0, {10, 81}}),
                         ::testing::PrintToStringParamName());

TEST(EstimateLogTest, TheFirstEstimateIsLoggedOnce) {
  RecordingLog log;
  EstimatedTextMeasure estimate(log);
  Label label;
  label.SetText("abc");
  estimate.Measure(label, 20, 0, HanForms::Korean);
  // Another size and wrap width show that the log line is not repeated for new arguments.
  estimate.Measure(label, 30, 50, HanForms::Korean);
  ASSERT_EQ(log.lines().size(), 1U);
  EXPECT_NE(log.lines().front().message.find("estimated"), std::string::npos);
}

}  // namespace
}  // namespace platform
