#pragma once
// The counts, kinds and cell rules the whole game shares: cube sizes, missions,
// stages, skins, play modes and scenes.

#include <array>
#include <optional>

namespace game {

inline constexpr int kCubeSizeCount = 7;  // sizes 2..8, indexed by size - 2
inline constexpr int kMissionCount = 8;   // classic missions, indexed by play mode - 1
inline constexpr int kStageCount = 500;   // stage numbers 1..500
inline constexpr int kSkinCount = 17;
inline constexpr int kVersusRowCount = 100;
inline constexpr int kEmptyBestHour = 99999;
inline constexpr int kEmptyClearTime = 99999999;

// Play mode of a game (GameInPlay::style).
enum e_GameStyle {
  eGameStyle_Stage = 0,
  eGameStyle_Simul_1 = 1,
  eGameStyle_Simul_2 = 2,
  eGameStyle_Simul_3 = 3,
  eGameStyle_Simul_4 = 4,
  eGameStyle_Simul_5 = 5,
  eGameStyle_Simul_6 = 6,
  eGameStyle_Simul_7 = 7,
  eGameStyle_Simul_8 = 8,
  eGameStyle_Multi = 9,
};

// Scene index.
enum e_SCENENUM {
  eSCENE_Intro = 0,
  eSCENE_AGREE = 1,
  eSCENE_MOREGAMES = 2,
  eSCENE_MAIN = 3,
  eSCENE_INGAME = 4,
  eSCENE_GDPR = 5,
  eSCENE_STAGESELECT = 6,
};

// Column of a stage's cell in the per-stage tables (iStageStars, stageBestHour ...):
// the stage number itself, except that stage 500, which has no column of its
// own, keeps its cell in column 0, which no other stage uses, so the save file
// keeps its format. Nothing for stage numbers outside 1..500.
inline std::optional<int> StageColumn(int stageNum) {
  if (stageNum < 1 || stageNum > kStageCount) return std::nullopt;
  return stageNum % kStageCount;
}

// Sizes 2..8, the cubes the game plays.
inline bool IsCubeSize(int cubeSize) { return cubeSize >= 2 && cubeSize < 2 + kCubeSizeCount; }

template <int Rows, int Columns>
using IntTable = std::array<std::array<int, Columns>, Rows>;

}  // namespace game
