/*
 * Turns locale names, language tags and the locale variables into a language code and a country.
 * Split cuts a name into language, territory and script, and CodeOf maps those to a code or to
 * nothing. ParseLocale, ParseEnvironment and LanguageCodeFor build on these two and differ in what
 * they do with an unknown language: the first two fall back to 0, the last gives nothing.
 */
#include "native/desktop_locale.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace game {
namespace {

// A tag's position is its language code, so the order is fixed: the two Chinese constants and the
// codes in kLanguages must agree with it.
constexpr std::array<std::string_view, kDesktopLanguageCount> kTags{
    "en", "ko", "ja", "zh-hant", "es", "ru", "pt-br", "de", "fr", "zh-hans", "it", "th", "id", "vi", "hi", "tr"};

constexpr int kTraditionalChinese = 3;
constexpr int kSimplifiedChinese = 9;

struct LanguageName {
  std::string_view iso;
  int code;
};
// ISO 639-1 names of the languages the game speaks; "in" is the old name of Indonesian.
constexpr LanguageName kLanguages[] = {{"en", 0},  {"ko", 1},  {"ja", 2},  {"es", 4},  {"ru", 5},
                                       {"pt", 6},  {"de", 7},  {"fr", 8},  {"it", 10}, {"th", 11},
                                       {"id", 12}, {"in", 12}, {"vi", 13}, {"hi", 14}, {"tr", 15}};

std::string Lower(std::string_view text) {
  std::string lower(text);
  // std::tolower is undefined for negative char values, hence the cast to unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
  return lower;
}

const char* Variable(const char* name) {
  const char* value = std::getenv(name);
  // getenv gives null for an unset variable, and a std::string cannot be built from null.
  return value != nullptr ? value : "";
}

struct LocaleParts {
  std::string language;  // lower case
  std::string territory;
  std::string script;  // "hant" from zh_TW@... or "zh-Hant"
};

// language[_territory][.codeset][@modifier]; "-" is taken like "_" so tags read too.
LocaleParts Split(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  LocaleParts parts;
  const std::size_t separator = locale.find_first_of("_-");
  parts.language = Lower(locale.substr(0, separator));
  if (separator == std::string_view::npos) return parts;
  const std::string rest = Lower(locale.substr(separator + 1));
  // Four characters are taken as a script ("zh-Hant"), anything else as a territory ("de_DE" gives
  // "de").
  if (rest.size() == 4) {
    parts.script = rest;
  } else {
    parts.territory = rest;
  }
  return parts;
}

std::optional<int> CodeOf(const LocaleParts& parts) {
  // Chinese is absent from kLanguages because the language alone does not settle the code: "zh_HK"
  // gives 3, while "zh_CN" or a plain "zh" gives 9.
  if (parts.language == "zh") {
    const bool traditional =
        parts.script == "hant" || parts.territory == "tw" || parts.territory == "hk" || parts.territory == "mo";
    return traditional ? kTraditionalChinese : kSimplifiedChinese;
  }
  for (const LanguageName& name : kLanguages) {
    if (name.iso == parts.language) return name.code;
  }
  return std::nullopt;
}

}  // namespace

LocaleEnvironment LocaleEnvironment::FromProcess() {
  return {Variable("LC_ALL"), Variable("LC_MESSAGES"), Variable("LANG"), Variable("LANGUAGE")};
}

// A variable set to an empty text counts as unset. The view points into this object's strings and
// must not outlive them.
std::string_view LocaleEnvironment::Effective() const {
  for (const std::string* value : {&lcAll, &lcMessages, &lang}) {
    if (!value->empty()) return *value;
  }
  return {};
}

DesktopLocale ParseLocale(std::string_view locale) {
  const LocaleParts parts = Split(locale);
  DesktopLocale result;
  result.languageCode = CodeOf(parts).value_or(0);
  // A territory that is not two letters is dropped: "es_419" gives code 4 and no country.
  result.country = CountryCode(parts.territory).value_or("");
  return result;
}

DesktopLocale ParseEnvironment(const LocaleEnvironment& environment) {
  const std::string_view locale = environment.Effective();
  DesktopLocale result = ParseLocale(locale);
  // As glibc: the "C" locale means untranslated whatever the list says; "C.UTF-8" does not.
  if (environment.language.empty() || locale.empty() || locale == "C" || locale == "POSIX") return result;
  // From here the list alone decides the language. With "nl:fr" and the locale "de_DE.UTF-8" the
  // result is 8 with country "de"; with just "nl" it stays 0, not the locale's 7.
  result.languageCode = 0;
  std::string_view list = environment.language;
  while (!list.empty()) {
    const std::size_t colon = list.find(':');
    const std::string_view entry = list.substr(0, colon);
    list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
    if (const std::optional<int> code = CodeOf(Split(entry))) {
      result.languageCode = *code;
      break;
    }
  }
  return result;
}

std::optional<int> LanguageCodeFor(std::string_view tagOrLocale) {
  const std::string lower = Lower(tagOrLocale);
  // Exact tags come first; a text that is none of them, such as "zh_TW", is then split as a
  // locale.
  const auto tag = std::find(kTags.begin(), kTags.end(), lower);
  if (tag != kTags.end()) return static_cast<int>(tag - kTags.begin());
  return CodeOf(Split(tagOrLocale));
}

std::string_view LanguageTag(int languageCode) {
  return languageCode >= 0 && languageCode < kDesktopLanguageCount ? kTags[languageCode] : kTags[0];
}

std::optional<std::string> CountryCode(std::string_view text) {
  const bool letters = text.size() == 2 && std::all_of(text.begin(), text.end(), [](char c) {
                         return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                       });
  if (!letters) return std::nullopt;
  return Lower(text);
}

}  // namespace game
