#pragma once
// Classic play's size switch in the in-game scene: a button beside the
// mission badge and the size popup with the seven sizes.

#include "platform/engine.h"

namespace game {

struct PlayScreen;

// After the HUD and the popups are built (inside Engine::Build).
void BuildSizeSwitch(platform::Engine& engine, const PlayScreen& screen);

}  // namespace game
