#pragma once
// The difficulty curve of the stage tables: what each stage aims at, and the
// allowance and star thresholds that follow from its measured difficulty.
// The rules are written at the top of tools/make_tables.cpp.

namespace tools {

inline constexpr int kStageCount = 500;
inline constexpr int kLongestShuffle = 55;   // the map tool's longest shuffle
inline constexpr int kTwoCubeDiameter = 14;  // the farthest 2x2x2 position
// The deepest 3x3x3 stage: an optimum the search proves in seconds.
inline constexpr int kThreeCubeDeepest = 15;

struct StageTerms {
  int moveCount;
  int twoStar;
  int threeStar;
  int warningNum;
};

// The difficulty stage `stageNum` (1..500) of the size aims at: a distance
// on the 2x2x2 and the 3x3x3, a shuffle length on the others.
int AimedDifficulty(int cubeSize, int stageNum);

// The terms of a stage whose difficulty (distance, or merged shuffle length
// where no distance is known) is `difficulty`.
StageTerms TermsFor(int cubeSize, int stageNum, int difficulty);

}  // namespace tools
