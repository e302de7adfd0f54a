/*
 * Sets the starting values that are not plain zeros and answers questions about stars and cleared
 * stages, with 0 for a size or stage outside the tables.
 */
#include "data/saved_progress.h"

#include <numeric>

namespace game {
SavedProgress::SavedProgress() {
  for (int size = 0; size < kCubeSizeCount; ++size) {
    stageBestHour[size].fill(kEmptyBestHour);
    SimulationBestHour[size].fill(kEmptyBestHour);
  }
  iCubeTexture.fill(kSkinNotOwned);
  iCubeTexture[0] = kSkinInUse;
}

int SavedProgress::StarsOf(int cubeSize, int stageNum) const {
  const std::optional<int> column = StageColumn(stageNum);
  if (!IsCubeSize(cubeSize) || !column) return 0;
  // Sizes start at 2, so size 2 is row 0 and size 8 is row 6.
  return iStageStars[static_cast<std::size_t>(cubeSize - 2)][static_cast<std::size_t>(*column)];
}

int SavedProgress::ClearedStages(int cubeSize) const {
  return IsCubeSize(cubeSize) ? iNextStage[static_cast<std::size_t>(cubeSize - 2)] : 0;
}

int SavedProgress::TotalClearedStages() const { return std::accumulate(iNextStage.begin(), iNextStage.end(), 0); }

int SavedProgress::TotalStars() const {
  int total = 0;
  // The running total is passed back in as the start value, so it carries over from size to size.
  for (const auto& size : iStageStars) total = std::accumulate(size.begin(), size.end(), total);
  return total;
}

}  // namespace game
