/*
 * Maps a language code to its tag, its own name, its catalogue file and its Han forms. The names
 * come from one table indexed by the code, read through Of; the Han forms come from a separate
 * switch.
 */
#include "text/languages.h"

#include <array>

namespace game {
namespace {

struct Language {
  std::string_view tag;
  std::string_view name;
  std::string_view catalogue;  // its file in po/, named as gettext names locales
};

// The row's position is the language code, so a new row goes at the end, together with a larger
// kLanguageCount. Moving rows would also break HanFormsOf, which names Japanese, zh-hant and
// zh-hans by their positions 2, 3 and 9.
constexpr std::array<Language, kLanguageCount> kLanguages{{
    {"en", "English", "en"},
    {"ko", "한국어", "ko"},
    {"ja", "日本語", "ja"},
    {"zh-hant", "繁體中文", "zh_Hant"},
    {"es", "Español", "es"},
    {"ru", "Русский", "ru"},
    {"pt-br", "Português (Brasil)", "pt_BR"},
    {"de", "Deutsch", "de"},
    {"fr", "Français", "fr"},
    {"zh-hans", "简体中文", "zh_Hans"},
    {"it", "Italiano", "it"},
    {"th", "ไทย", "th"},
    {"id", "Bahasa Indonesia", "id"},
    {"vi", "Tiếng Việt", "vi"},
    {"hi", "हिन्दी", "hi"},
    {"tr", "Türkçe", "tr"},
}};

const Language& Of(int code) { return kLanguages[static_cast<std::size_t>(IsKnownLanguage(code) ? code : kEnglish)]; }

}  // namespace

std::string_view LanguageTagOf(int code) { return Of(code).tag; }
std::string_view LanguageNameOf(int code) { return Of(code).name; }
std::string_view CatalogueNameOf(int code) { return Of(code).catalogue; }

platform::HanForms HanFormsOf(int code) {
  switch (code) {
    case 2: return platform::HanForms::Japanese;
    case 3: return platform::HanForms::TraditionalChinese;
    case 9: return platform::HanForms::SimplifiedChinese;
    default: return platform::HanForms::Korean;
  }
}

}  // namespace game
