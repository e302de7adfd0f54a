#include "play/continuous_turns.h"

#include "core/cube_rig.h"
#include "platform/engine.h"
#include "play/game_manager.h"

namespace game {

void ContinuousTurns::Update() {
  auto* rig = engine().FindObjectOfType<CubeRig>();
  if (rig == nullptr || rig->isTurning) return;
  if (rig->isShuffling) {
    if (auto* manager = engine().FindObjectOfType<GameManager>()) manager->SkipBt();
    return;
  }
  platform::RandomSource& random = engine().random();
  const LayerTurn turn{static_cast<TurnAxis>(random.Range(0, 3)), random.Range(0, 2) == 0,
                       random.Range(1, rig->cubeMaxSize + 1)};
  // As an undo turn: the player's move list and the solve checks stay out of it.
  rig->StartTurn(turn, true);
}

}  // namespace game
