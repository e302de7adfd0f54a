// The notices about the player's files are worded by the screen in the
// player's language, with the count of kept values in each language's form.

#include "text/file_notice_texts.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

#include "data/file_notices.h"
#include "text/languages.h"

namespace game {
namespace {

// The notice is made without any language and holds no words, so one notice can be paired with
// different languages. Title and detail are views of string literals, which outlive the test
// cases.
struct WordsCase {
  const char* name;
  platform::PlayerNotice notice;
  int language;
  std::string_view title;
  std::string_view detail;
};

// The case's name becomes the test's name through this function, so two cases may not share one
// and spaces are not allowed.
void PrintTo(const WordsCase& c, std::ostream* os) { *os << c.name; }

class FileNoticeWordsTest : public ::testing::TestWithParam<WordsCase> {};

TEST_P(FileNoticeWordsTest, SaysWhatHappenedInThePlayersLanguage) {
  // The language is applied only here, when the words are asked for, and not when the notice is
  // made.
  const platform::PlayerNoticeWords words = FileNoticeWords(GetParam().notice, GetParam().language);
  EXPECT_EQ(words.title, GetParam().title);
  EXPECT_EQ(words.detail, GetParam().detail);
}

// A damaged save has four English details, chosen by whether the count is zero and whether there
// is a backup: 7 with a backup names the count and the backup, 0 without one says the game starts
// anew. A count of 1 takes the singular. The Russian text puts the number after a colon with a
// shortened noun, so 12 needs no plural form. Code 16 has no language and falls back to English,
// while a notice of an unknown kind gives two empty texts instead of an error.
INSTANTIATE_TEST_SUITE_P(
    Notices, FileNoticeWordsTest,
    ::testing::Values(WordsCase{"KeptOneValue", file_notices::DamagedSave(1, false), kEnglish,
                                "A damaged save was found", "Kept the 1 value it still held"},
                      WordsCase{"KeptSomeFromBackup", file_notices::DamagedSave(7, true), kEnglish,
                                "A damaged save was found", "Kept 7 values, the rest from a backup"},
                      WordsCase{"NothingReadBackup", file_notices::DamagedSave(0, true), kEnglish,
                                "A damaged save was found", "Nothing in it read; a backup is used"},
                      WordsCase{"NothingReadAnew", file_notices::DamagedSave(0, false), kEnglish,
                                "A damaged save was found", "Nothing in it read; the game starts anew"},
                      WordsCase{"LeftAlone", file_notices::SaveLeftAlone(), kEnglish, "The save cannot be read",
                                "Left as it is; progress is not saved"},
                      WordsCase{"SaveFailed", file_notices::SaveFailed(), kEnglish, "Progress could not be saved",
                                "Free some space on this computer; the next save tries again"},
                      WordsCase{"DamagedClassic", file_notices::DamagedClassicRecord(), kEnglish,
                                "A damaged classic game was found", "A new cube is shuffled instead"},
                      WordsCase{"CloudSaveFailed", file_notices::CloudSaveFailed(), kEnglish,
                                "Progress could not be saved to the cloud", "It is still saved on this device"},
                      WordsCase{"CloudSaveFailedInThai", file_notices::CloudSaveFailed(), 11,
                                "บันทึกความคืบหน้าลงคลาวด์ไม่สำเร็จ", "ยังคงบันทึกไว้ในอุปกรณ์นี้"},
                      WordsCase{"GermanCount", file_notices::DamagedSave(3, true), 7,
                                "Ein beschädigter Spielstand wurde gefunden",
                                "3 Werte behalten, der Rest aus einer Sicherung"},
                      WordsCase{"RussianCountFirst", file_notices::DamagedSave(12, false), 5,
                                "Найдено повреждённое сохранение", "Сохранено то, что уцелело: 12 знач."},
                      WordsCase{"UnknownLanguageIsEnglish", file_notices::SaveFailed(), 16,
                                "Progress could not be saved",
                                "Free some space on this computer; the next save tries again"},
                      WordsCase{"NoOnesNotice", platform::PlayerNotice{999, 0}, kEnglish, "", ""}),
    ::testing::PrintToStringParamName());

// These words need no notice, only the language. They say that saving does not work at all on this
// computer, whereas the SaveFailed notice speaks of one failed save that will be tried again.
TEST(SaveFailureWordsTest, FollowTheLanguage) {
  EXPECT_EQ(SaveFailureWords(kEnglish).title, "Progress is not being saved");
  EXPECT_EQ(SaveFailureWords(kEnglish).detail, "This computer does not let the game save");
  // Code 2 is Japanese, and the title alone is enough to show that the language is followed.
  EXPECT_EQ(SaveFailureWords(2).title, "進行状況が保存されていません");
}

}  // namespace
}  // namespace game
