/*
 * Checks the path of a text from a compiled .mo file to the screen: ReadMoCatalogue parses the
 * bytes, TextCatalogues::Read loads a folder of languages, and Get answers for a key and a
 * language. Entries are found by the key's name, the byte 4 and the English text, so a changed
 * English text makes its old translations unusable. A missing translation falls back to English
 * and missing English to the key's name, with a log line for either. The helpers build catalogues
 * byte by byte, so tests can damage them precisely.
 */
#include "text/text_catalogues.h"

#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <random>
#include <sstream>

#include "platform/files.h"
#include "platform/recording_log.h"
#include "text/mo_catalogue.h"
#include "text/text_key_name.h"
#include "text/texts.h"

namespace game {
namespace {

using ::testing::HasSubstr;

// Undoes the escapes that keep a text on one line of the table. A backslash and n become a line
// break, a doubled backslash becomes one, and a single backslash at the very end is kept as it is.
std::string Unescape(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char next = text[++i];
    out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
  }
  return out;
}

// Searches by LanguageTagOf, so the table's tags are held against the same list that the game
// uses.
std::optional<int> CodeOfTag(std::string_view tag) {
  for (int code = 0; code < kLanguageCount; ++code) {
    if (LanguageTagOf(code) == tag) return code;
  }
  return std::nullopt;
}

// Returns nothing for a name without a key, which makes the caller fail on that line instead of
// skipping it.
std::optional<TextKey> KeyNamed(std::string_view name) {
  for (const TextKey key : kAllTextKeys) {
    if (TextKeyName(key) == name) return key;
  }
  return std::nullopt;
}

// Every text of every language as the C++ table had it before the texts moved to po/, byte for byte.
TEST(ShippedTextsTest, EveryTextIsByteForByteTheTablesText) {
  std::ifstream before(std::filesystem::path(BRINDLETON_ASSET_DIR).parent_path() / "tests" / "text" /
                       "texts_before.tsv");
  ASSERT_TRUE(before) << "tests/text/texts_before.tsv";
  std::map<TextKey, int> languagesPerKey;
  std::string line;
  while (std::getline(before, line)) {
    const std::size_t tab = line.find('\t');
    const std::size_t secondTab = line.find('\t', tab + 1);
    // This also covers a line without any tab: tab + 1 then wraps to 0 and the second search finds
    // nothing either.
    ASSERT_NE(secondTab, std::string::npos) << line;
    const std::optional<TextKey> key = KeyNamed(line.substr(0, tab));
    const std::optional<int> code = CodeOfTag(line.substr(tab + 1, secondTab - tab - 1));
    // Both must be present before they are dereferenced in the comparison below.
    ASSERT_TRUE(key && code) << line;
    // All that follows the second tab is the text, so further tabs would belong to it.
    EXPECT_EQ(Text(*key, *code), Unescape(std::string_view(line).substr(secondTab + 1))) << line;
    ++languagesPerKey[*key];
  }
  // An empty or cut-off table would pass the loop without a complaint, so a minimum number of keys
  // is required.
  EXPECT_GE(languagesPerKey.size(), 200u);
  for (const auto& [key, languages] : languagesPerKey) EXPECT_EQ(languages, kLanguageCount) << TextKeyName(key);
}

// A .mo file as msgfmt lays it out: header, the two tables, then the strings.
std::string MoBytes(const std::map<std::string, std::string>& entries, bool bigEndian = false,
                    std::uint32_t revision = 0) {
  std::string out;
  // Appends the low 32 bits in the chosen byte order: 28 becomes 1c 00 00 00, or 00 00 00 1c when
  // bigEndian is set.
  auto word = [&](std::size_t value) {
    for (int i = 0; i < 4; ++i) {
      const int shift = bigEndian ? 24 - 8 * i : 8 * i;
      out += static_cast<char>((value >> shift) & 0xff);
    }
  };
  const std::size_t count = entries.size();
  // The header is seven words of four bytes. Each table entry is a length and an offset, eight
  // bytes, so one entry puts the tables at 28 and 36 and the strings at 44.
  const std::size_t originals = 28;
  const std::size_t translations = originals + 8 * count;
  std::size_t at = translations + 8 * count;
  word(0x950412de);
  word(revision);
  word(count);
  word(originals);
  word(translations);
  // The size and offset of the optional hash table, which is left out.
  word(0);
  word(0);
  std::string strings;
  // Table words go to out while the texts gather in strings, so at stays the fixed start of the
  // strings. The map's order also keeps the originals sorted, as the format demands.
  for (const bool translated : {false, true}) {
    for (const auto& [original, translation] : entries) {
      const std::string& text = translated ? translation : original;
      // The length leaves out the closing NUL. For Ok, the byte 4 and OK it is 5 at offset 44, so
      // the translation starts at 50.
      word(text.size());
      word(at + strings.size());
      strings += text;
      strings += '\0';
    }
  }
  return out + strings;
}

TEST(MoCatalogueTest, ReadsEitherByteOrderAndBothRevisions) {
  // The empty original carries the catalogue's header, and the byte 4 parts a context from its
  // text. The literal for Back is split because the B would otherwise be read as another hex digit
  // of the escape.
  const std::map<std::string, std::string> entries{{"", "Content-Type: text/plain; charset=UTF-8\n"},
                                                   {"Ok\x04OK", "확인"},
                                                   {"Back\x04"
                                                    "Back",
                                                    "Zurück\n"}};
  for (const bool bigEndian : {false, true}) {
    // The major revision is in the upper 16 bits, so these are revisions 0 and 1.
    for (const std::uint32_t revision : {0u, 1u << 16}) {
      std::string problem;
      const auto read = ReadMoCatalogue(MoBytes(entries, bigEndian, revision), problem);
      ASSERT_TRUE(read) << problem;
      EXPECT_EQ(*read, (MoTranslations(entries.begin(), entries.end()))) << bigEndian << " " << revision;
    }
  }
}

TEST(MoCatalogueTest, RefusesWhatIsNoCatalogueWithTheReason) {
  const std::string good = MoBytes({{"Ok\x04OK", "확인"}});
  std::string badMagic = good;
  badMagic[0] = 'x';
  std::string outside = good;
  // The file is 57 bytes long and little-endian, so changing this low byte moves the offset from
  // 44 to 127.
  outside[28 + 4] = '\x7f';  // the first original's offset far past the end
  std::string tooLong = good;
  tooLong[28] = '\x7f';  // its length
  std::string countTooHigh = good;
  // Raises the count from 1 to 64, for which the first table alone would need 512 bytes.
  countTooHigh[8] = '\x40';
  // The 27 bytes are one short of a header. In the case with the last byte cut off the text itself
  // is whole, but a string without its NUL is refused too.
  const std::pair<std::string, const char*> cases[] = {
      {"", "too short"},
      {good.substr(0, 27), "too short"},
      {badMagic, "no .mo magic"},
      {MoBytes({}, false, 2u << 16), "revision 2 is unknown"},
      {outside, "string 0 of 1 lies outside"},
      {tooLong, "string 0 of 1 lies outside"},
      {good.substr(0, good.size() - 1), "lies outside"},  // the last string's NUL cut off
      {countTooHigh, "lies outside"},
  };
  for (const auto& [bytes, reason] : cases) {
    std::string problem;
    EXPECT_EQ(ReadMoCatalogue(bytes, problem), std::nullopt) << reason;
    EXPECT_THAT(problem, HasSubstr(reason));
  }
}

// Each test works on its own copy of the built catalogues, so it can damage or remove files
// without affecting the build or other tests.
class TextCataloguesTest : public ::testing::Test {
 protected:
  TextCataloguesTest() {
    // The random part of the folder's name keeps tests that run at the same time apart.
    std::random_device entropy;
    folder_ = std::filesystem::temp_directory_path() / ("brindleton-texts-" + std::to_string(entropy()));
    std::filesystem::create_directories(folder_);
    for (int code = 0; code < kLanguageCount; ++code) {
      const std::string name = std::string(CatalogueNameOf(code)) + ".mo";
      std::filesystem::copy_file(Built() / name, folder_ / name);
    }
  }
  ~TextCataloguesTest() override {
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program if it left a destructor.
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }

  // Takes the first candidate folder that holds the English catalogue, and an empty path if none
  // does.
  static std::filesystem::path Built() {
    for (const std::filesystem::path& folder : CatalogueFolderCandidates()) {
      if (std::filesystem::exists(folder / "en.mo")) return folder;
    }
    return {};
  }

  // A file that cannot be read or parsed gives an empty map, so a test that relies on an entry
  // fails later, when it looks for it.
  MoTranslations Catalogue(const std::string& name) {
    std::string problem;
    return ReadMoCatalogue(platform::ReadTextFile(folder_ / name).value_or(""), problem).value_or(MoTranslations{});
  }
  void Write(const std::string& name, const MoTranslations& translations) {
    // Being inside a helper, a failed assertion leaves only this function, and the calling test
    // goes on.
    ASSERT_TRUE(platform::WriteFileAtomic(folder_ / name, MoBytes({translations.begin(), translations.end()})));
  }

  std::filesystem::path folder_;
  platform::RecordingLog log_;
};

// A key's name out of step with TextKey, or a language short of a text, would leave a line.
TEST_F(TextCataloguesTest, TheBuiltCataloguesReadWithoutAWord) {
  const TextCatalogues texts = TextCatalogues::Read(folder_, log_);
  EXPECT_TRUE(log_.lines().empty());
  EXPECT_EQ(texts.Get(TextKey::AppExit, 7), "Bist du sicher, dass du das Spiel schließen willst?");
}

// A missing translation, or one of an English since changed, shows the English, and one line names them.
TEST_F(TextCataloguesTest, AnUntranslatedOrOutdatedTextShowsTheEnglishWithOneLogLine) {
  MoTranslations german = Catalogue("de.mo");
  // The entry's name includes the English text, so it is built from the current one and not typed
  // in.
  german.erase(std::string("AppExit\x04") + std::string(Text(TextKey::AppExit, kEnglish)));
  const std::string retry = std::string("Retry\x04") + std::string(Text(TextKey::Retry, kEnglish));
  // Keeps the German words but files them under an English text that is no longer used. The copy
  // has to be made before the erase below, since at needs the entry to exist.
  german.emplace(
      "Retry\x04"
      "An older English",
      german.at(retry));
  german.erase(retry);
  Write("de.mo", german);
  const TextCatalogues texts = TextCatalogues::Read(folder_, log_);
  EXPECT_EQ(texts.Get(TextKey::AppExit, 7), Text(TextKey::AppExit, kEnglish));
  EXPECT_EQ(texts.Get(TextKey::Retry, 7), Text(TextKey::Retry, kEnglish));
  // An untouched entry of the same file must still be German, so one gap does not discard the
  // language.
  EXPECT_EQ(texts.Get(TextKey::Back, 7), Text(TextKey::Back, 7));
  ASSERT_EQ(log_.lines().size(), 1u);
  EXPECT_EQ(log_.lines()[0].level, platform::LogLevel::Warning);
  EXPECT_EQ(log_.lines()[0].message, "de has no translation of AppExit, Retry; they show in English");
}

TEST_F(TextCataloguesTest, ADamagedOrMissingLanguageShowsEnglishAndSaysWhy) {
  // These 39 bytes are more than the 28 of a header, so the file is refused for its content and
  // not for its length.
  ASSERT_TRUE(platform::WriteFileAtomic(folder_ / "ja.mo", "not a catalogue at all, but long enough"));
  std::filesystem::remove(folder_ / "zh_Hant.mo");
  const TextCatalogues texts = TextCatalogues::Read(folder_, log_);
  EXPECT_EQ(texts.Get(TextKey::Ok, 2), Text(TextKey::Ok, kEnglish));
  EXPECT_EQ(texts.Get(TextKey::Ok, 3), Text(TextKey::Ok, kEnglish));
  EXPECT_EQ(texts.Get(TextKey::Ok, 1), Text(TextKey::Ok, 1));
  // The messages are joined so that the checks do not depend on their order or number. Each of the
  // two languages is expected to give its reason and, separately, the list of texts it lacks.
  const std::string lines = [&] {
    std::string all;
    for (const platform::LogLine& line : log_.lines()) all += line.message + "\n";
    return all;
  }();
  EXPECT_THAT(lines, HasSubstr("ja.mo is damaged (not a compiled catalogue"));
  EXPECT_THAT(lines, HasSubstr("zh_Hant.mo"));
  EXPECT_THAT(lines, HasSubstr("ja has no translation of AppExit, "));
  EXPECT_THAT(lines, HasSubstr("zh-hant has no translation of AppExit, "));
}

TEST_F(TextCataloguesTest, WithoutEnglishEveryTextShowsItsKeysNameAndTheLogSays) {
  MoTranslations english = Catalogue("en.mo");
  english.erase(std::string("Ok\x04") + std::string(Text(TextKey::Ok, kEnglish)));
  Write("en.mo", english);
  const TextCatalogues texts = TextCatalogues::Read(folder_, log_);
  EXPECT_EQ(texts.Get(TextKey::Ok, kEnglish), "Ok");
  // The German catalogue was not changed, yet without the English text its entry is not used
  // either.
  EXPECT_EQ(texts.Get(TextKey::Ok, 7), "Ok");
  ASSERT_FALSE(log_.lines().empty());
  // Missing English counts as an error, where a missing translation is only a warning, and it must
  // be the first line. Further lines may follow.
  EXPECT_EQ(log_.lines()[0].level, platform::LogLevel::Error);
  EXPECT_EQ(log_.lines()[0].message, "no English text of Ok; they show their names");
}

}  // namespace
}  // namespace game
