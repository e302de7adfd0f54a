/*
 * Pins how text becomes ints, bools and rows of bar-separated cells, and how rows become text
 * again. The two parsers answer unreadable text with an empty optional, while ReadRow fills cells
 * the caller already set, leaves an unreadable one as it was and returns how many it refused.
 */
#include "data/text_values.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(ParseIntTest, AcceptsWholeDecimalIntegersOnly) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // An empty {} means the parse must fail. 2147483647 is the largest int and reads; one more is
  // refused rather than wrapped or clamped.
  const Case cases[] = {
      {"0", 0},           {"42", 42},  {"-7", -7},  {"+5", 5},    {" 12\n", 12}, {"", {}},
      {"   ", {}},        {"12a", {}}, {"1 2", {}}, {"0x10", {}}, {"3.5", {}},   {"2147483647", INT32_MAX},
      {"2147483648", {}}, {"-", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(ParseBoolTest, ReadsTrueAndFalseInAnyCase) {
  EXPECT_EQ(ParseBool("True"), true);
  EXPECT_EQ(ParseBool("false"), false);
  EXPECT_EQ(ParseBool(" TRUE "), true);
  EXPECT_EQ(ParseBool("1"), std::nullopt);
  EXPECT_EQ(ParseBool("yes"), std::nullopt);
}

TEST(RowTest, LeadingAndTrailingBarsRoundTrip) {
  const std::array<int, 3> cells{3, 0, 12};
  EXPECT_EQ(FormatRow(cells, RowStyle::kLeadingBar), "|3|0|12");
  EXPECT_EQ(FormatRow(cells, RowStyle::kTrailingBar), "3|0|12|");
  for (const RowStyle style : {RowStyle::kLeadingBar, RowStyle::kTrailingBar}) {
    std::array<int, 3> read{};
    ReadRow(FormatRow(cells, style), style, read, 0, 100);
    EXPECT_EQ(read, cells);
  }
}

TEST(RowTest, CellsThatDoNotReadKeepTheirValueAndAreCounted) {
  struct Case {
    const char* text;
    RowStyle style;
    std::array<int, 4> expected;
    int unread;
  };
  // The starting 9 lies outside 0..5, so a 9 in the expected cells means "not written". For
  // "1|-1|7|3|" the 1 and 3 are stored, -1 and 7 are refused, giving {1, 9, 9, 3} and a count of
  // 2. An empty part between bars counts as unread, but nothing after the last bar does: "1|2||"
  // counts one, not two.
  const Case cases[] = {
      {"|1|2", RowStyle::kLeadingBar, {1, 2, 9, 9}, 0},          // short: missing cells are no damage
      {"|1|x|3|4|5|6", RowStyle::kLeadingBar, {1, 9, 3, 4}, 1},  // a word, extra cells
      {"1|2|", RowStyle::kLeadingBar, {2, 9, 9, 9}, 0},          // the first part is always skipped
      {"1|-1|7|3|", RowStyle::kTrailingBar, {1, 9, 9, 3}, 2},    // outside 0..5
      {"1||3|", RowStyle::kTrailingBar, {1, 9, 3, 9}, 1},        // an empty cell
      {"1|2#|", RowStyle::kTrailingBar, {1, 9, 9, 9}, 1},
      {"", RowStyle::kTrailingBar, {9, 9, 9, 9}, 0},
      {" 4 |+2|3", RowStyle::kTrailingBar, {4, 2, 3, 9}, 0},        // spaces, a plus sign, no last bar
      {"0000000003|", RowStyle::kTrailingBar, {3, 9, 9, 9}, 0},     // more digits than a plain cell holds
      {"99999999999|5|", RowStyle::kTrailingBar, {9, 5, 9, 9}, 1},  // beyond an int
      {"|", RowStyle::kLeadingBar, {9, 9, 9, 9}, 0},
      {"1|2||", RowStyle::kTrailingBar, {1, 2, 9, 9}, 1},
  };
  for (const Case& c : cases) {
    std::array<int, 4> cells{9, 9, 9, 9};
    EXPECT_EQ(ReadRow(c.text, c.style, cells, 0, 5), c.unread) << c.text;
    EXPECT_EQ(cells, c.expected) << c.text;
  }
}

}  // namespace
}  // namespace game
