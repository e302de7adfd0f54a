// The saved classic cube: its replay on resume, and the hand-over when a game
// is left while its opening shuffle still plays.

#include "core/game_manager.h"
#include "data/h_data_manager.h"
#include "platform/game_object.h"

namespace game {

void GameManager::SimulLoadCube() { ApplyMoveCodesInstantly(shuffleList); }

void GameManager::Simul_RetryCall() {
  // After the shuffle the history already describes the cube.
  if (!isShuffling) return;
  StopAllRoutines();
  if (TouchCheckParent != nullptr) TouchCheckParent->SetLocalRotation(platform::IdentityQuat());
  if (CubeBlock != nullptr) CubeBlock->SetLocalRotation(platform::IdentityQuat());
  // The history holds only the turns played so far; the resumed game gets the whole shuffle.
  if (IsClassicPlay()) Store().stage_ShuffleData = shuffleData;
}

}  // namespace game
