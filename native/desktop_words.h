#pragma once
// The few words the desktop layer itself hands the game to show, by the
// game's language codes (English for an unknown code).

#include <string_view>

namespace game {

// The price of a gold pack in the sandbox store.
std::string_view FreePrice(int languageCode);

}  // namespace game
