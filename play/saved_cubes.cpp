/*
 * Rebuilds a cube by parsing its history into the rig's shuffleList and applying that list at
 * once, and settles a shuffle that is still running when the game is left.
 */
#include "play/saved_cubes.h"

#include "core/cube_rig.h"
#include "core/shuffle_string.h"
#include "data/game_in_play.h"
#include "data/run_values.h"
#include "play/play_mode.h"

namespace game {

void SavedCubes::Resume(const std::string& history) {
  rig->shuffleList = ParseShuffleString(history, ShufflePieces::NonEmpty);
  SimulLoadCube();
}

void SavedCubes::SimulLoadCube() { rig->ApplyMoveCodesInstantly(rig->shuffleList); }

void SavedCubes::Simul_RetryCall(const std::string& wholeShuffle) {
  // After the shuffle the history already describes the cube.
  if (!rig->isShuffling) return;
  rig->StopAllRoutines();
  rig->FaceHome();
  GameInPlay& game = CurrentGame(engine());
  // Other styles keep their stored shuffle unchanged.
  if (IsClassicStyle(game.style)) game.shuffle = wholeShuffle;
}

}  // namespace game
