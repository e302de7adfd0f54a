/*
 * Builds one list of texts per language, indexed by TextKey, from the catalogue files. ReadOnce
 * finds the folder and runs TextCatalogues::Read a single time; ReadShippedTexts and ShippedTexts
 * both return parts of that one result. Read must finish English first, since the other languages
 * are looked up by the English text and fall back to it. A missing or damaged file is logged and
 * treated as an empty catalogue, so each key still gets a text.
 */
#include "text/text_catalogues.h"

#include <cstdio>
#include <optional>
#include <unordered_map>

#include "platform/asset_folder.h"
#include "platform/files.h"
#include "platform/log.h"
#include "text/mo_catalogue.h"
#include "text/text_key_name.h"

namespace game {
namespace {

constexpr const char* kLogArea = "texts";
constexpr const char* kEnglishFile = "en.mo";
constexpr const char* kFolderName = "locale";

std::filesystem::path CatalogueFile(const std::filesystem::path& folder, int languageCode) {
  return folder / (std::string(CatalogueNameOf(languageCode)) + ".mo");
}

std::optional<MoTranslations> ReadCatalogue(const std::filesystem::path& file, platform::Log& log) {
  const platform::FileRead read = platform::ReadFileChecked(file, platform::file_caps::kAny, platform::Links::kFollow);
  if (read.state != platform::FileState::kRead) {
    log.Warning(kLogArea, platform::DescribeFailedRead(file, read));
    return std::nullopt;
  }
  std::string problem;
  std::optional<MoTranslations> translations = ReadMoCatalogue(read.text, problem);
  if (!translations) log.Warning(kLogArea, file.string() + " is damaged (" + problem + ")");
  return translations;
}

// Builds the lookup key as the catalogue stores it: the key's name, the separator, then the
// English. A changed English gives another string, and the old translation is no longer found.
std::string Original(TextKey key, std::string_view english) {
  std::string original(TextKeyName(key));
  original += kContextSeparator;
  original += english;
  return original;
}

// "AppExit, Retry"
void AddName(std::string& names, TextKey key) {
  if (!names.empty()) names += ", ";
  names += TextKeyName(key);
}

// A stand-in for the program's log when something reads a text before the program has its log.
class StderrLog : public platform::Log {
 protected:
  void Write(const platform::LogLine& line) override {
    std::fprintf(stderr, "brindleton: %s\n", platform::FormatLogLine(line).c_str());
  }
};

struct Shipped {
  TextCatalogues texts;
  std::string problem;  // empty when the catalogues were found
};

// The static is initialised by the first call alone, and C++ makes other threads wait for it
// meanwhile. The log of a later call is ignored, so ReadShippedTexts must come before any
// ShippedTexts for the lines to reach the program's log.
const Shipped& ReadOnce(platform::Log* log) {
  static const Shipped shipped = [log] {
    StderrLog stderrLog;
    platform::Log& sink = log != nullptr ? *log : stderrLog;
    const std::vector<std::filesystem::path> candidates = CatalogueFolderCandidates();
    const platform::AssetFolderSearch search = platform::FindAssetFolder(
        candidates,
        [](const std::filesystem::path& folder) -> std::optional<std::string> {
          // A folder counts as found by its English file alone; other languages may be missing
          // from it.
          if (std::filesystem::exists(folder / kEnglishFile)) return std::nullopt;
          return std::string(kEnglishFile) + " is missing";
        },
        sink);
    if (search.folder.empty()) sink.Error(kLogArea, "no catalogue of the texts: " + search.problem);
    // Read even when no folder was found: the empty path makes Read fill the lists with key names,
    // so Get has something to return.
    return Shipped{TextCatalogues::Read(search.folder, sink), search.problem};
  }();
  return shipped;
}

}  // namespace

TextCatalogues TextCatalogues::Read(const std::filesystem::path& folder, platform::Log& log) {
  const bool found = !folder.empty();
  // Must live to the end of this function, because englishByKey holds views into its strings.
  const MoTranslations english =
      found ? ReadCatalogue(CatalogueFile(folder, kEnglish), log).value_or(MoTranslations{}) : MoTranslations{};
  // English is its own translation: its context names the key.
  std::unordered_map<std::string_view, std::string_view> englishByKey;
  for (const auto& [original, translation] : english) {
    const std::size_t separator = original.find(kContextSeparator);
    // An entry without a context, such as the gettext header under the empty original, names no
    // key and is passed over.
    if (separator != std::string::npos)
      englishByKey.emplace(std::string_view(original).substr(0, separator), translation);
  }
  TextCatalogues catalogues;
  std::vector<std::string>& englishTexts = catalogues.texts_[kEnglish];
  std::string unnamed;
  for (std::size_t k = 0; k < kTextKeyCount; ++k) {
    const auto key = static_cast<TextKey>(k);
    const auto text = englishByKey.find(TextKeyName(key));
    if (text == englishByKey.end()) AddName(unnamed, key);
    // Adds an entry even for a key without English, so that position k stays key k; Get indexes
    // without a check.
    englishTexts.emplace_back(text != englishByKey.end() ? text->second : TextKeyName(key));
  }
  // Without a folder each key would be listed here, though ReadOnce has already logged the one
  // cause.
  if (found && !unnamed.empty()) log.Error(kLogArea, "no English text of " + unnamed + "; they show their names");
  for (int code = 0; code < kLanguageCount; ++code) {
    if (code == kEnglish) continue;
    const MoTranslations translations =
        found ? ReadCatalogue(CatalogueFile(folder, code), log).value_or(MoTranslations{}) : MoTranslations{};
    std::vector<std::string>& texts = catalogues.texts_[static_cast<std::size_t>(code)];
    std::string untranslated;
    // Here too each key adds exactly one text, translated or English, to keep the positions right.
    for (std::size_t k = 0; k < kTextKeyCount; ++k) {
      const auto key = static_cast<TextKey>(k);
      // A translation of an English that has changed since is not used.
      const auto translation = translations.find(Original(key, englishTexts[k]));
      if (translation == translations.end()) AddName(untranslated, key);
      texts.push_back(translation != translations.end() ? translation->second : englishTexts[k]);
    }
    if (found && !untranslated.empty()) {
      log.Warning(kLogArea, std::string(LanguageTagOf(code)) + " has no translation of " + untranslated +
                                "; they show in English");
    }
  }
  return catalogues;
}

std::vector<std::filesystem::path> CatalogueFolderCandidates() {
  const platform::AssetFolderPlaces program = platform::ProgramAssetFolderPlaces();
  std::vector<std::filesystem::path> folders;
  if (!program.override.empty()) folders.push_back(program.override / kFolderName);
  if (!program.programFile.empty()) {
    const std::filesystem::path programFolder = program.programFile.parent_path();
    // Normalising removes ".." steps by the path's text alone, without looking at the disk:
    // bin/../share/locale becomes share/locale.
    folders.push_back((programFolder / program.installedRelative / kFolderName).lexically_normal());
    folders.push_back(programFolder / kFolderName);
  }
  return folders;
}

std::string ReadShippedTexts(platform::Log& log) { return ReadOnce(&log).problem; }

const TextCatalogues& ShippedTexts() { return ReadOnce(nullptr).texts; }

}  // namespace game
