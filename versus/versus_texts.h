#pragma once
// The fixed words of versus play, in the player's language.

#include <string>

#include "text/text_key.h"

namespace platform {
class Engine;
}

namespace game {

std::string VersusWord(platform::Engine& engine, TextKey key);

}  // namespace game
