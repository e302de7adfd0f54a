#pragma once
// Questions about the play mode (hDataManager::gameStyle) the play screen asks often.

#include "data/h_data_manager.h"

namespace game {

inline bool IsClassicStyle(int gameStyle) { return gameStyle >= eGameStyle_Simul_1 && gameStyle <= eGameStyle_Simul_8; }

// The stage number of the current size, or 0 when the size is not 2..8.
inline int CurrentStageNumber(const hDataManager& store) {
  const int index = store.stage_cubeSize - 2;
  return index >= 0 && index < kCubeSizeCount ? store.stage_stageNum[static_cast<std::size_t>(index)] : 0;
}

// Moves left below this mean unlimited moves, bought with a continue.
inline constexpr int kUnlimitedMovesBelow = -99;

}  // namespace game
