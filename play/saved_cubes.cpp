/*
 * Rebuilds a saved cube by parsing its move history into the rig's shuffleList and applying the
 * moves at once; if a shuffle is still running, it halts that and stores the whole shuffle text
 * instead.
 */
#include "play/saved_cubes.h"

#include "core/cube_rig.h"
#include "core/shuffle_string.h"
#include "data/h_data_manager.h"
#include "play/play_mode.h"

namespace game {

void SavedCubes::Resume(const std::string& history) {
  // SimulLoadCube reads shuffleList, so the list has to be filled first.
  rig->shuffleList = ParseShuffleString(history, ShufflePieces::NonEmpty);
  SimulLoadCube();
}

void SavedCubes::SimulLoadCube() { rig->ApplyMoveCodesInstantly(rig->shuffleList); }

void SavedCubes::Simul_RetryCall(const std::string& wholeShuffle) {
  // After the shuffle the history already describes the cube.
  if (!rig->isShuffling) return;
  rig->StopAllRoutines();
  rig->FaceHome();
  hDataManager& store = hDataManager::getInstance(engine());
  if (IsClassicStyle(store.gameStyle)) store.stage_ShuffleData = wholeShuffle;
}

}  // namespace game
