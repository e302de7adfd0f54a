#pragma once
// The texts of every language, read once from the compiled catalogues (a
// folder of LANG.mo files, as the build writes po/ and the install ships it).
// en.mo gives each key's English; a language without a key's translation, or
// whose translation is of another English, shows the English, and says so in
// one log line per language.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "text/languages.h"
#include "text/text_key.h"

namespace platform {
class Log;
}

namespace game {

class TextCatalogues {
 public:
  // Texts no catalogue has show their key's name, with an error in the log.
  static TextCatalogues Read(const std::filesystem::path& folder, platform::Log& log);

  // languageCode must be a known one.
  std::string_view Get(TextKey key, int languageCode) const {
    return texts_[static_cast<std::size_t>(languageCode)][static_cast<std::size_t>(key)];
  }

 private:
  std::array<std::vector<std::string>, kLanguageCount> texts_;
};

// The folders where the program looks for its catalogues, in order: the data
// folder $BRINDLETON_ASSET_DIR names, the installed data beside the program,
// then the build's own folder.
std::vector<std::filesystem::path> CatalogueFolderCandidates();

// The catalogues the game shows, read from the first candidate with en.mo on
// first use. ReadShippedTexts reads them now with the program's log and gives
// what is wrong when none was found (every text then shows its key's name);
// read first by ShippedTexts (a test, a tool), their log lines go to stderr.
std::string ReadShippedTexts(platform::Log& log);
const TextCatalogues& ShippedTexts();

}  // namespace game
