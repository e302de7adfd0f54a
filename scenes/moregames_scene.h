#pragma once
// The cross-promotion scene (eSCENE_MOREGAMES): the catalogue's background,
// twelve game buttons, and the close, more-games and start buttons.

#include "platform/engine.h"

namespace game {

void RegisterMoreGamesScene(platform::Engine& engine);

}  // namespace game
