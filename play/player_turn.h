#pragma once
// How a player's own turn starts, from a swipe or from a key: the one place
// for its move count, sound, clock and the rig's turn. What the finished turn
// means in each mode (history, undo list, solve check, the opponent) follows
// from the rig's report to GameManager.

#include "core/move_code.h"

namespace platform {
class Engine;
}

namespace game {

class CubeRig;
class TimerText;

// Classic play counts a move as it is made (stage play counts at the turn's end).
void CountPlayerMove(platform::Engine& engine);
// The turn sound, the clock and the quarter turn of all the move's layers at
// once; a swipe whose tiles name no turn (no layers) still sounds and starts the clock.
void StartPlayerTurn(platform::Engine& engine, CubeRig& rig, TimerText* timer, const LayerTurns& turns);

}  // namespace game
