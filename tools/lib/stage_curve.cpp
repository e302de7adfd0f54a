#include "tools/lib/stage_curve.h"

#include <algorithm>

namespace tools {

namespace {

// Climbs evenly from 1 on stage 1 to `top` on the last stage.
int EvenClimb(int top, int stageNum) {
  return 1 + ((top - 1) * (stageNum - 1) + (kStageCount - 1) / 2) / (kStageCount - 1);
}

}  // namespace

int AimedDifficulty(int cubeSize, int stageNum) {
  if (cubeSize == 2) return EvenClimb(kTwoCubeDiameter, stageNum);
  if (cubeSize == 3) return EvenClimb(kThreeCubeDeepest, stageNum);
  if (stageNum == 1) return 1;
  return std::min(kLongestShuffle, 2 + (stageNum - 2) / (14 - cubeSize));
}

StageTerms TermsFor(int cubeSize, int stageNum, int difficulty) {
  // Slack over par: the whole difficulty again on stage 1, down to 40 % of it on stage 500.
  const int percent = 100 - 60 * (stageNum - 1) / (kStageCount - 1);
  const int slack = std::max(2, (difficulty * percent + 50) / 100) + (cubeSize - 2) / 2;
  // Three stars at par and a tenth over it; two stars a sixth further; never 0.
  const int threeStar = std::max(2, slack - difficulty / 10);
  const int twoStar = std::max(1, threeStar - 1 - difficulty / 6);
  const int warningNum = std::min(5, 2 + difficulty / 15);
  return {difficulty + slack, twoStar, threeStar, warningNum};
}

}  // namespace tools
