#pragma once
// Looking texts up by key and language code. Unknown codes: the popup
// questions keep the scene's text (TextIfKnown gives nothing), every other
// text shows English.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "text/languages.h"
#include "text/text_key.h"

namespace game {

// Every key, in order: for checks over all texts.
inline constexpr std::array<TextKey, kTextKeyCount> kAllTextKeys = [] {
  std::array<TextKey, kTextKeyCount> keys{};
  for (std::size_t k = 0; k < kTextKeyCount; ++k) keys[k] = static_cast<TextKey>(k);
  return keys;
}();

std::string_view Text(TextKey key, int languageCode);
std::optional<std::string_view> TextIfKnown(TextKey key, int languageCode);
// The text with "{0}" replaced by value.
std::string TextWith(TextKey key, int languageCode, std::string_view value);
std::string FillIn(std::string_view text, std::string_view value);

// The description of classic mode gameStyle (1 ... 8), English for an unknown
// code; nothing for stage (0) and versus (9) play.
std::optional<TextKey> MissionTextKey(int gameStyle);
std::string_view MissionDescription(int languageCode, int gameStyle);

}  // namespace game
