#pragma once
// The in-game scene (eSCENE_INGAME): the camera over the cube, the cube's
// parents, the opponent's miniature with its own camera, the heads-up display
// of each mode, the buttons, the tutorial hands, the effects and the hidden
// placeholders of the popups that later screens fill. Laid out for a 720x1280
// portrait canvas: the cube in the middle band (9 % to 78 % of the height),
// controls above and below it.

#include "platform/engine.h"
#include "scenes/play_screen.h"

namespace game {

// The in-game scene's builder, and the cube templates it instantiates.
void RegisterInGameScene(platform::Engine& engine);
// Builds the scene into the engine (inside Engine::Build) and returns its play screen.
PlayScreen BuildInGameScene(platform::Engine& engine);

}  // namespace game
