#pragma once
// Every scene the game can load, registered under its index.

#include "platform/engine.h"

namespace game {

void RegisterGameScenes(platform::Engine& engine);

// The intro (eSCENE_Intro): the title for a moment, then the start-up routing.
void RegisterIntroScene(platform::Engine& engine);

// The main menu (eSCENE_MAIN).
void RegisterMainMenuScene(platform::Engine& engine);

}  // namespace game
