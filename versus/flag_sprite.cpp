/*
 * Looks the nation code up by exact match in the theme's list, so a code in another letter case
 * gets "flag/none".
 */
#include "versus/flag_sprite.h"

#include <algorithm>

#include "platform/theme.h"

namespace game {

std::string FlagSprite(std::string_view nation) {
  const auto& codes = platform::theme::sprites::kFlagCodes;
  const bool known = std::find(codes.begin(), codes.end(), nation) != codes.end();
  return "flag/" + std::string(known ? nation : std::string_view("none"));
}

}  // namespace game
