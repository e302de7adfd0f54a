#pragma once
// The player's saved progress: every value of "basicData.xml", as the store
// owns it. Screens read it through the store; only the store's verbs change it.
// A new value starts as a new player's would.

#include <array>
#include <string>

#include "data/game_kinds.h"

namespace game {

struct SavedProgress {
  SavedProgress();

  int iGold = 0;
  int iMaxGold = 0;
  int iHintItem = 1;
  int iMultiPlayWinCount = 0;
  int iMultiPlayLoseCount = 0;
  int iMultiPlayCount = 0;
  std::array<int, kCubeSizeCount> iNextStage{};
  IntTable<kCubeSizeCount, kStageCount> iStageStars{};
  IntTable<kCubeSizeCount, kStageCount> stageBestHour{};
  IntTable<kCubeSizeCount, kStageCount> stageBestMin{};
  IntTable<kCubeSizeCount, kStageCount> stageBestSec{};
  IntTable<kCubeSizeCount, kStageCount> stageBestTick{};
  IntTable<kCubeSizeCount, kMissionCount> SimulationBestHour{};
  IntTable<kCubeSizeCount, kMissionCount> SimulationBestMin{};
  IntTable<kCubeSizeCount, kMissionCount> SimulationBestSec{};
  IntTable<kCubeSizeCount, kMissionCount> SimulationBestTick{};
  int i2x2ClearTime = kEmptyClearTime;
  int i3x3ClearTime = kEmptyClearTime;
  int i4x4ClearTime = kEmptyClearTime;
  int i5x5ClearTime = kEmptyClearTime;
  int i6x6ClearTime = kEmptyClearTime;
  int i7x7ClearTime = kEmptyClearTime;
  int i8x8ClearTime = kEmptyClearTime;
  // Per skin: 0 owned and in use, 1 owned, 2 not owned.
  std::array<int, kSkinCount> iCubeTexture{};
  bool bIsTutorial = false;
  bool bIsSound = true;
  int iReviewCount = 0;
  int iSaveCount = 0;
  int mainOtherCubeKind = 0;
  int iRecentJoinYear = 0;
  int iRecentJoinMonth = 0;
  int iRecentJoinDay = 0;
  std::string uuid;
  bool bIsAgree = false;

  // Stars of a stage of a size (2..8), 0 for a stage or size that has no cell.
  int StarsOf(int cubeSize, int stageNum) const;
  // Stages cleared in a size (2..8), 0 for another size.
  int ClearedStages(int cubeSize) const;
  int TotalClearedStages() const;
  int TotalStars() const;
};

// iReviewCount: below 10001 the review prompt was never answered.
inline constexpr int kReviewDeclinedOnce = 15000;
inline constexpr int kReviewDeclinedTwice = 20000;
inline constexpr int kReviewAccepted = 25000;

// Skin states in iCubeTexture.
inline constexpr int kSkinInUse = 0;
inline constexpr int kSkinOwned = 1;
inline constexpr int kSkinNotOwned = 2;

}  // namespace game
