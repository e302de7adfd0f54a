/*
 * Counts a classic move and starts a turn with its sound and clock. Neither function calls the
 * other, so a caller that wants both effects has to call both.
 */
#include "play/player_turn.h"

#include "core/cube_rig.h"
#include "data/h_data_manager.h"
#include "play/play_mode.h"
#include "play/timer_text.h"
#include "shell/sound_manager.h"

namespace game {

void CountPlayerMove(platform::Engine& engine) {
  hDataManager& store = hDataManager::getInstance(engine);
  if (IsClassicStyle(store.gameStyle)) ++store.stage_CurrentMoveCount;
}

void StartPlayerTurn(platform::Engine& engine, CubeRig& rig, TimerText* timer, const std::optional<LayerTurn>& turn) {
  SoundManager::Play(engine, sounds::kTurn);
  if (timer != nullptr) timer->TimerStart();
  if (turn) rig.StartTurn(*turn, false);
}

}  // namespace game
