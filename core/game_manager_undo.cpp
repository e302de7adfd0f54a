// Undo of the player's recorded moves, one at a time.

#include "bridge/h_network_message.h"
#include "core/game_manager.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "shell/sound_manager.h"

namespace game {

void GameManager::UndoBt() {
  SoundManager::Play(engine(), sounds::kClick);
  if (isTurnning || isShuffling || moveList.empty() || tutorialStep != 0) return;
  const int last = moveList.back();
  moveList.pop_back();
  const std::optional<int> inverse = InverseMoveCode(last);
  if (!inverse) return;
  // The opponent's copy follows the undo; the undo turn itself is never sent.
  if (Store().gameStyle == eGameStyle_Multi) hNetworkMessage::getInstance(engine()).JniMessage(MSG_MOVECUBE, *inverse);
  StartRoutine(RotateCube(*DecodeMoveCode(*inverse), 90, 30, 0, true));
}

}  // namespace game
