#pragma once
// Until the main menu and the stage select exist, their scene indices load a
// small stand-in that names the screen and offers the next playable games,
// so no button leads to a dead end.

#include "platform/engine.h"

namespace game {

void RegisterStandInScenes(platform::Engine& engine);

}  // namespace game
