#pragma once
// The one way a game starts, whoever asks: the stage list, the classic popups,
// the size switch in a classic game and the command line (--play). It writes
// the chosen game into the game in play as its menu would and loads the scene.

#include "mode_select/play_choice.h"

namespace platform {
class Engine;
}

namespace game {

// False when the choice cannot start (a stage record that does not read, a
// classic size or mission out of range, or a mission that size does not
// offer); nothing is changed then.
bool StartGame(platform::Engine& engine, const PlayChoice& choice);

}  // namespace game
