/*
 * Counts a player's move and starts its sound, clock and turn. Counting is a call of its own, so a
 * swipe that names no layer can still count as a move.
 */
#include "play/player_turn.h"

#include "core/cube_rig.h"
#include "data/game_in_play.h"
#include "data/run_values.h"
#include "play/play_mode.h"
#include "play/timer_text.h"
#include "sound/sound_manager.h"

namespace game {

void CountPlayerMove(platform::Engine& engine) {
  GameInPlay& game = CurrentGame(engine);
  if (IsClassicStyle(game.style)) ++game.moveCount;
}

void StartPlayerTurn(platform::Engine& engine, CubeRig& rig, TimerText* timer, const LayerTurns& turns) {
  SoundManager::Play(engine, sounds::kTurn);
  if (timer != nullptr) timer->TimerStart();
  if (turns.count > 0) rig.StartTurns(turns, false);
}

}  // namespace game
