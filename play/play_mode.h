#pragma once
// Questions about the game in play that the play screen asks often.

#include "data/game_in_play.h"

namespace game {

// Moves left below this mean unlimited moves, bought with a continue.
inline constexpr int kUnlimitedMovesBelow = -99;

}  // namespace game
