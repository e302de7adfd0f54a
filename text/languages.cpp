/*
 * Looks up a language's tag and name with its code as table index, and its Han forms by a switch
 * on that code.
 */
#include "text/languages.h"

#include <array>

namespace game {
namespace {

struct Language {
  std::string_view tag;
  std::string_view name;
};

// A row's position is its code, and HanFormsOf names rows 2, 3 and 9 by number, so moving rows
// breaks it.
constexpr std::array<Language, kLanguageCount> kLanguages{{
    {"en", "English"},
    {"ko", "한국어"},
    {"ja", "日本語"},
    {"zh-hant", "繁體中文"},
    {"es", "Español"},
    {"ru", "Русский"},
    {"pt-br", "Português (Brasil)"},
    {"de", "Deutsch"},
    {"fr", "Français"},
    {"zh-hans", "简体中文"},
    {"it", "Italiano"},
    {"th", "ไทย"},
    {"id", "Bahasa Indonesia"},
    {"vi", "Tiếng Việt"},
    {"hi", "हिन्दी"},
    {"tr", "Türkçe"},
}};

// A code of -1 or 16 reads row 0, so the index stays inside the table.
const Language& Of(int code) { return kLanguages[static_cast<std::size_t>(IsKnownLanguage(code) ? code : kEnglish)]; }

}  // namespace

std::string_view LanguageTagOf(int code) { return Of(code).tag; }
std::string_view LanguageNameOf(int code) { return Of(code).name; }

platform::HanForms HanFormsOf(int code) {
  switch (code) {
    case 2: return platform::HanForms::Japanese;
    case 3: return platform::HanForms::TraditionalChinese;
    case 9: return platform::HanForms::SimplifiedChinese;
    default: return platform::HanForms::Korean;
  }
}

}  // namespace game
