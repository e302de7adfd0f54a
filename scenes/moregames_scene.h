#pragma once
// The cross-promotion scene (eSCENE_MOREGAMES): the catalogue's background,
// twelve game buttons, and the close, more-games and start buttons.

#include <functional>

#include "platform/engine.h"

namespace game {

// The cross-promotion's view check, for the screens that lead to it and do not
// see it (the start-up routing, the main menu's more-games button).
std::function<bool()> CrossPromotionDue(platform::Engine& engine);

void RegisterMoreGamesScene(platform::Engine& engine);

}  // namespace game
