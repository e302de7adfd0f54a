/*
 * Checks the text lookups through the numeric language codes: a text alone, a text with a value
 * filled in, the mission descriptions, and the language tags and names. Exact strings pin chosen
 * texts, while one loop takes every key through every language and compares its placeholders with
 * the English ones. Codes outside the table are tried on purpose, since the lookups answer them in
 * English and TextIfKnown answers them with nothing.
 */
#include "text/texts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <regex>
#include <set>
#include <string>

#include "text/text_key_name.h"

namespace game {
namespace {

TEST(TextsTest, EveryKnownCodeReadsItsOwnColumnAndEveryOtherCodeEnglish) {
  EXPECT_EQ(Text(TextKey::AppExit, 0), "Are you sure you want to close the game?");
  EXPECT_EQ(Text(TextKey::AppExit, 1), "게임을 종료 하시겠습니까?");
  EXPECT_EQ(Text(TextKey::AppExit, 15), "Oyunu kapatmak istediğinizden emin misiniz?");
  // -1 lies just below the first column and 16 just past the last one tested above, so an index
  // used without a range check would show here.
  for (int unknown : {-1, 16, 1000}) {
    EXPECT_EQ(Text(TextKey::AppExit, unknown), Text(TextKey::AppExit, 0)) << unknown;
    EXPECT_FALSE(TextIfKnown(TextKey::AppExit, unknown).has_value()) << unknown;
  }
  EXPECT_EQ(TextIfKnown(TextKey::Retry, 3), "要放棄遊戲重新開始嗎？");
}

// These strings are compared whole because a trailing space or a space beside a line break is
// easily trimmed by an editor; such a change to a translation fails here.
TEST(TextsTest, PopupTextsKeepTheirSlashesLineBreaksAndTrailingSpaces) {
  EXPECT_EQ(Text(TextKey::Retry, 11), "ต้องการ/ยกเลิกเกมนี้/และเริ่มเกมใหม่หรือไม่?");
  EXPECT_EQ(Text(TextKey::AppExit, 11), "คุณต้องการ/ปิดเกมหรือไม่?");
  EXPECT_EQ(Text(TextKey::ContinueGoldLack, 2), "ゴールドが足りません。\nゴールド購入画面に移動しますか ? ");
  EXPECT_EQ(Text(TextKey::ContinueGoldLack, 14), "पर्याप्त सोना नहीं.\nतुम जाओ और सोने की खरीद करना चाहते हैं ? ");
  EXPECT_EQ(Text(TextKey::Review, 0), "Are you enjoying so far?\nWe ask for your valuable evaluation. ");
  EXPECT_EQ(Text(TextKey::Reward, 6), "Não foi inquerido\n ou ainda não foi tratado.");
  EXPECT_EQ(Text(TextKey::Reward, 10), "O non è stato chiesto o \n non é stato ancora trattato.");
}

// A multiset ignores the order, which differs between languages, but keeps the count: a text that
// repeats a placeholder matches only a text that repeats it as often.
std::multiset<std::string> Placeholders(std::string_view text) {
  static const std::regex placeholder(R"(\{[^{}]*\})");
  std::multiset<std::string> found;
  for (std::regex_iterator<std::string_view::const_iterator> it(text.begin(), text.end(), placeholder), end; it != end;
       ++it) {
    found.insert(it->str());
  }
  return found;
}

// msgfmt checks the placeholders of the texts marked as having them; this checks every text both ways.
TEST(TextsTest, NoTextHoldsAnEscapedLineBreakOrAStrayPlaceholder) {
  for (const TextKey key : kAllTextKeys) {
    const std::multiset<std::string> english = Placeholders(Text(key, kEnglish));
    for (int code = 0; code < kLanguageCount; ++code) {
      const std::string_view text = Text(key, code);
      // The search is for a backslash followed by the letter n, which the player would see as two
      // characters; a real line break passes.
      EXPECT_EQ(text.find("\\n"), std::string_view::npos) << TextKeyName(key) << " " << LanguageTagOf(code);
      EXPECT_EQ(Placeholders(text), english) << TextKeyName(key) << " " << LanguageTagOf(code) << ": " << text;
    }
  }
}

TEST(TextsTest, AValueGoesWhereEachLanguagePutsIt) {
  EXPECT_EQ(TextWith(TextKey::StageNumber, 0, "12"), "Stage 12");
  EXPECT_EQ(TextWith(TextKey::StageNumber, 3, "12"), "第 12 關");
  EXPECT_EQ(TextWith(TextKey::MenuRewardReceived, 1, "50"), "50 골드를 받았습니다.");
  // A text without a placeholder comes back unchanged and the value is dropped.
  EXPECT_EQ(FillIn("no slot", "7"), "no slot");
}

struct MissionCase {
  int gameStyle;
  int languageCode;
  std::string_view expected;
};

// The printed text becomes the test's name, where a minus sign is not allowed, so language -1 is
// written as "Minus1". Two cases with the same mode and language would clash.
void PrintTo(const MissionCase& c, std::ostream* os) {
  *os << "mode" << c.gameStyle << "_language" << (c.languageCode < 0 ? "Minus" : "") << std::abs(c.languageCode);
}

class MissionDescriptionTest : public ::testing::TestWithParam<MissionCase> {};

// The language comes first in the call, while MissionCase holds the mode first.
TEST_P(MissionDescriptionTest, ShowsTheTextOfItsNumberOfSides) {
  EXPECT_EQ(MissionDescription(GetParam().languageCode, GetParam().gameStyle), GetParam().expected);
}

// Mode 1 asks for all 6 sides; modes 2 to 8 ask for (mode + 1) / 2 in whole numbers, so 3 and 4
// both give 2. Modes 0 and 9 give an empty text, and languages 16 and -1 read English.
INSTANTIATE_TEST_SUITE_P(Missions, MissionDescriptionTest,
                         ::testing::Values(MissionCase{1, 0, "Match all 6 sides."},
                                           MissionCase{2, 16, "Match only 1 sides."},
                                           MissionCase{3, 1, "2면만 맞추세요."}, MissionCase{4, 1, "2면만 맞추세요."},
                                           MissionCase{5, 5, "Соберите стороны: 3."},
                                           MissionCase{6, 5, "Соберите стороны: 3."}, MissionCase{7, 9, "只配对4面。"},
                                           MissionCase{8, 3, "只配對4面。"}, MissionCase{2, 11, "จับคู่ 1 ด้านเท่านั้น"},
                                           MissionCase{1, 14, "सभी 6 साइड का मिलान करें।"},
                                           MissionCase{8, -1, "Match only 4 sides."}, MissionCase{0, 0, ""},
                                           MissionCase{9, 0, ""}, MissionCase{9, 16, ""}),
                         ::testing::PrintToStringParamName());

TEST(MissionDescriptionTest, ThaiTextsHaveNoFullStopAndHindiTextsEndWithDanda) {
  // The range must stay within the modes that have a text, because back() on an empty view is
  // undefined.
  for (int mode = 1; mode <= 8; ++mode) {
    const std::string_view thai = MissionDescription(11, mode);
    EXPECT_NE(thai.back(), '.') << mode;
    // The danda takes several bytes in UTF-8, so the ending is compared as a string and not as one
    // char.
    EXPECT_TRUE(MissionDescription(14, mode).ends_with("।")) << mode;
  }
}

TEST(LanguagesTest, TagsAndNamesFollowTheLanguageCodes) {
  EXPECT_EQ(LanguageTagOf(3), "zh-hant");
  EXPECT_EQ(LanguageTagOf(9), "zh-hans");
  EXPECT_EQ(LanguageTagOf(6), "pt-br");
  EXPECT_EQ(LanguageTagOf(16), "en");
  EXPECT_EQ(LanguageNameOf(7), "Deutsch");
  EXPECT_EQ(LanguageNameOf(-3), "English");
}

}  // namespace
}  // namespace game
