#pragma once
// The sixteen languages, by the language code the native layer sends.

#include <string_view>

#include "platform/text_fit.h"

namespace game {

inline constexpr int kLanguageCount = 16;
inline constexpr int kEnglish = 0;

constexpr bool IsKnownLanguage(int code) { return code >= 0 && code < kLanguageCount; }
// The tag in picture names ("zh-hant" for 3); "en" for an unknown code.
std::string_view LanguageTagOf(int code);
// The language's own name, as the language chooser lists it; English's for an unknown code.
std::string_view LanguageNameOf(int code);
// The name of its catalogue ("zh_Hant" for 3, po/zh_Hant.po); English's for an unknown code.
std::string_view CatalogueNameOf(int code);
// The Han forms of Japanese and both Chinese; Korean's for every other code.
platform::HanForms HanFormsOf(int code);

}  // namespace game
