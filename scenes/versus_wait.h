#pragma once
// The matchmaking wait: the dark veil, the matching panel with both names,
// the own flag, the rolling flags in their window and the cancel button. The
// main menu holds one; `--play versus` shows it alone and starts matchmaking.

#include "platform/engine.h"

namespace game {

class MultiWaitingObject;

MultiWaitingObject* BuildMatchmakingPanel(platform::Engine& engine, platform::GameObject* canvas);
// A scene of its own around the panel, with matchmaking started.
void StartVersusWait(platform::Engine& engine);

}  // namespace game
