/*
 * Looks texts up by key and language; every lookup goes through Text(), so the fallback to English
 * is decided in one place.
 */
#include "text/texts.h"

#include "text/text_catalogues.h"

namespace game {
namespace {

constexpr std::string_view kSlot = "{0}";

}  // namespace

std::string_view Text(TextKey key, int languageCode) {
  return ShippedTexts().Get(key, IsKnownLanguage(languageCode) ? languageCode : kEnglish);
}

std::optional<std::string_view> TextIfKnown(TextKey key, int languageCode) {
  // Must come before Text(), which would answer an unknown code in English and hide that it is
  // unknown.
  if (!IsKnownLanguage(languageCode)) return std::nullopt;
  return Text(key, languageCode);
}

std::string FillIn(std::string_view text, std::string_view value) {
  std::string filled(text);
  // Only the first slot is filled, and value is not searched again: "{0} of {0}" with "3" gives "3
  // of {0}". A text without a slot comes back unchanged.
  if (const std::size_t at = filled.find(kSlot); at != std::string::npos) filled.replace(at, kSlot.size(), value);
  return filled;
}

std::string TextWith(TextKey key, int languageCode, std::string_view value) {
  return FillIn(Text(key, languageCode), value);
}

std::optional<TextKey> MissionTextKey(int gameStyle) {
  // Modes 1 ... 8: all sides, one side, then two, three and four sides in two arrangements each.
  switch (gameStyle) {
    case 1: return TextKey::MissionAllSides;
    case 2: return TextKey::MissionOneSide;
    case 3:
    case 4: return TextKey::MissionTwoSides;
    case 5:
    case 6: return TextKey::MissionThreeSides;
    case 7:
    case 8: return TextKey::MissionFourSides;
    default: return std::nullopt;
  }
}

std::string_view MissionDescription(int languageCode, int gameStyle) {
  const std::optional<TextKey> key = MissionTextKey(gameStyle);
  // A mode outside 1 to 8 has no key, so the result is an empty view.
  return key ? Text(*key, languageCode) : std::string_view{};
}

}  // namespace game
