// What the player reads says what happened and what they can do, in their
// words: no text names a file, a folder or a setting of the game.

#include <gtest/gtest.h>

#include <array>
#include <regex>
#include <string>
#include <string_view>

#include "text/text_key_name.h"
#include "text/texts.h"

namespace game {
namespace {

// A file name ("x.json"), a setting ("cloudFolder") or the word for a folder in any of the languages.
bool NamesAFile(std::string_view text) {
  static const std::regex fileName(R"([A-Za-z0-9_]\.(log|json|xml|txt|png|ini|cfg)\b)");
  static const std::regex setting(R"(\bnative\b|"[a-z]+[A-Z][A-Za-z]*"|\b[a-z]+\.[a-z]+\b)");
  constexpr std::array<std::string_view, 15> kFolderWords{"folder",   "Folder",  "폴더",    "フォルダ", "資料夾",
                                                          "carpeta",  "папк",    "Ordner",  "dossier",  "文件夹",
                                                          "cartella", "โฟลเดอร์", "thư mục", "फ़ोल्डर",    "klasör"};
  const std::string whole(text);
  if (std::regex_search(whole, fileName) || std::regex_search(whole, setting)) return true;
  for (const std::string_view word : kFolderWords) {
    if (text.find(word) != std::string_view::npos) return true;
  }
  return false;
}

TEST(TextsNameNoFileTest, TheCheckSeesFilesFoldersAndSettings) {
  for (const char* text :
       {"The reason is in brindleton.log", "Set it in native.json", "the data folder", "named by \"cloudFolder\"",
        "データフォルダー", "dans le dossier", "ใน native", "link.social"}) {
    EXPECT_TRUE(NamesAFile(text)) << text;
  }
  for (const char* text : {"Progress could not be saved", "Free some space on this computer; the next save tries again",
                           "This link has no web address on this computer.", "Wait... 3.5 seconds", "iPhone"}) {
    EXPECT_FALSE(NamesAFile(text)) << text;
  }
}

TEST(TextsNameNoFileTest, NoPlayerTextNamesAFileAFolderOrASetting) {
  for (const TextKey key : kAllTextKeys) {
    for (int language = 0; language < kLanguageCount; ++language) {
      EXPECT_FALSE(NamesAFile(Text(key, language)))
          << TextKeyName(key) << ", " << LanguageTagOf(language) << ": " << Text(key, language);
    }
  }
}

}  // namespace
}  // namespace game
