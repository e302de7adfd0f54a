/*
 * Checks where WrapParagraph ends lines in scripts with different break rules, without needing a
 * font. The wrapper takes its width measure as a function, and the one passed here gives each code
 * point ten pixels, so a limit of 100 means ten characters. Wrapped turns the returned spans back
 * into strings, which the table of cases compares with the expected lines. A last test checks a
 * longer paragraph for width and lost text.
 */
#include "platform/sdl/text_line_breaks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::sdl::CjkVariant;
using platform::sdl::LineSpan;
using platform::sdl::WrapParagraph;

// Ten pixels per code point: enough to reason about where lines must end.
int TenPerCodePoint(std::string_view text) {
  int count = 0;
  // UTF-8 continuation bytes start with the bits 10, so skipping them counts code points: "ที่" is
  // nine bytes but three code points, 30 pixels.
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count * 10;
}

std::vector<std::string> Wrapped(const std::string& text, int maxWidth, CjkVariant cjk = CjkVariant::Korean) {
  std::vector<std::string> lines;
  for (const LineSpan& span : WrapParagraph(text, maxWidth, cjk, TenPerCodePoint)) {
    // Spans are byte offsets with an exclusive end, so the length is end minus begin.
    lines.push_back(text.substr(span.begin, span.end - span.begin));
  }
  return lines;
}

struct WrapCase {
  const char* name;
  std::string text;
  int maxWidth;
  CjkVariant cjk;
  std::vector<std::string> expected;
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.name; }

class WrapParagraphTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapParagraphTest, BreaksWhereTheScriptAllows) {
  EXPECT_EQ(Wrapped(GetParam().text, GetParam().maxWidth, GetParam().cjk), GetParam().expected);
}

// Limits sit right at the edge of a rule. "Are you enjoying" is exactly 160 wide, so it fits only
// if the trailing space is left out. Six Chinese characters would fit in 60, but the closing mark
// can't start a line and takes the character before it along. The cut Thai cluster is 30 wide and
// stays whole although the limit is 20.
INSTANTIATE_TEST_SUITE_P(
    Paragraphs, WrapParagraphTest,
    ::testing::Values(
        WrapCase{"FitsOnOneLine", "Match all 6 sides.", 300, CjkVariant::Korean, {"Match all 6 sides."}},
        WrapCase{"NoLimitNeverWraps", "Match only 4 sides.", 0, CjkVariant::Korean, {"Match only 4 sides."}},
        WrapCase{"AtSpacesDroppingThem", "Match only 4 sides.", 100, CjkVariant::Korean, {"Match only", "4 sides."}},
        WrapCase{"TrailingSpaceDoesNotCount", "Are you enjoying ", 160, CjkVariant::Korean, {"Are you enjoying"}},
        WrapCase{"LongWordIsCutBetweenCharacters", "Unbelievable", 50, CjkVariant::Korean, {"Unbel", "ievab", "le"}},
        // Thai has no spaces: words come from the dictionary; "/" may end a line.
        WrapCase{"ThaiBetweenWords", "คุณต้องการ/ปิดเกมหรือไม่?", 120, CjkVariant::Korean, {"คุณต้องการ/", "ปิดเกมหรือ", "ไม่?"}},
        // A Thai cluster (consonant with its marks) is never split, even when cut.
        WrapCase{"ThaiCutKeepsClusters", "ที่จะ", 20, CjkVariant::Korean, {"ที่", "จะ"}},
        WrapCase{"ChineseBetweenCharactersNotBeforeClosingMark",
                 "要結束遊戲嗎？",
                 60,
                 CjkVariant::TraditionalChinese,
                 {"要結束遊戲", "嗎？"}},
        WrapCase{"KoreanBetweenWordsOnly",
                 "재미있게 즐기고 계신가요?",
                 70,
                 CjkVariant::Korean,
                 {"재미있게", "즐기고", "계신가요?"}},
        WrapCase{"JapaneseByPhrase",
                 "面白く楽しんでいらっしゃるんでしょうか？",
                 110,
                 CjkVariant::Japanese,
                 {"面白く楽しんで", "いらっしゃるんで", "しょうか？"}},
        WrapCase{"Empty", "", 100, CjkVariant::Korean, {""}}),
    ::testing::PrintToStringParamName());

TEST(WrapParagraphTest, EveryLineFitsAndNothingIsLost) {
  const std::string text = "Chúng tôi mong nhận được ý kiến đánh giá quý báu của các bạn.";
  std::string joined;
  for (const std::string& line : Wrapped(text, 150)) {
    EXPECT_LE(TenPerCodePoint(line), 150) << line;
    // Wrapping drops the space at each break, so one is put back per line; the last line gets one
    // too, hence the extra space in the comparison.
    joined += line + " ";
  }
  EXPECT_EQ(joined, text + " ");
}

}  // namespace
