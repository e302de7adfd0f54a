#include "native/desktop_words.h"

#include <array>

#include "native/desktop_locale.h"

namespace game {

std::string_view FreePrice(int languageCode) {
  // en ko ja zh-hant es ru pt-br de fr zh-hans it th id vi hi tr
  static constexpr std::array<std::string_view, kDesktopLanguageCount> kFree{
      "Free",    "무료", "無料",   "免費", "Gratis", "Бесплатно", "Grátis", "Gratis",
      "Gratuit", "免费", "Gratis", "ฟรี",   "Gratis", "Miễn phí",  "मुफ़्त",    "Ücretsiz"};
  const bool known = languageCode >= 0 && languageCode < kDesktopLanguageCount;
  return kFree[static_cast<std::size_t>(known ? languageCode : 0)];
}

}  // namespace game
