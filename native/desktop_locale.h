#pragma once
// The player's language and country on a desktop, from the locale variables
// ("de_DE.UTF-8") or the settings, as the game's language codes 0..15 and
// two-letter country codes.

#include <optional>
#include <string>
#include <string_view>

namespace game {

inline constexpr int kDesktopLanguageCount = 16;

// The locale variables, in the order the C library asks them, and gettext's
// list of languages ("de:fr"), which comes before them for the texts.
struct LocaleEnvironment {
  std::string lcAll;
  std::string lcMessages;
  std::string lang;
  std::string language = {};  // $LANGUAGE; unset where a caller leaves it out
  static LocaleEnvironment FromProcess();
  // The first locale variable set.
  std::string_view Effective() const;
};

struct DesktopLocale {
  int languageCode = 0;  // English when nothing else is known
  std::string country;   // lower case, empty when unknown
};

// "de_DE.UTF-8" gives German and "de"; "C" and "POSIX" give English and no country.
DesktopLocale ParseLocale(std::string_view locale);
// The language as gettext picks it: the first of $LANGUAGE's list the game
// speaks, unless the locale is "C" (or none is set), then the locale's; with
// a list none of whose languages the game speaks, English. The country is
// always the locale's.
DesktopLocale ParseEnvironment(const LocaleEnvironment& environment);
// A language tag of the game ("en", "pt-br", "zh-hant") or a locale ("zh_TW"); unknown gives nothing.
std::optional<int> LanguageCodeFor(std::string_view tagOrLocale);
// The game's tag of a language code ("zh-hant" for 3), "en" for a code outside 0..15.
std::string_view LanguageTag(int languageCode);
// Two ASCII letters, lower-cased; anything else gives nothing.
std::optional<std::string> CountryCode(std::string_view text);

}  // namespace game
