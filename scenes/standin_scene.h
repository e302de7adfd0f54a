#pragma once
// Until the main menu exists, its scene index loads a small stand-in that
// names the screen and offers the next playable games, so no button leads to
// a dead end.

#include "platform/engine.h"

namespace game {

void RegisterStandInMainMenu(platform::Engine& engine);

}  // namespace game
