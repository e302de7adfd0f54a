#include "screens/result_rules.h"

#include "bridge/native_protocol.h"
#include "data/game_kinds.h"

namespace game {
namespace {

constexpr int kFirstReviewAt = 5;
constexpr int kSecondReviewAt = 10;
constexpr int kNeverAnswered = 10000;  // below: the prompt was never answered
constexpr int kDeclinedTwice = 20000;  // from here on the prompt never shows again

}  // namespace

int StageStars(int movesLeft, bool isClear, int twoStar, int threeStar) {
  // Moves that ran out without a solve earn nothing, whatever a damaged table's thresholds say.
  if (movesLeft <= 0 && !isClear) return 0;
  if (movesLeft >= threeStar) return 3;
  if (movesLeft >= twoStar) return 2;
  return 1;
}

bool ReviewAfterFirstClear(int nextStage, int reviewCount) {
  return (nextStage == kFirstReviewAt && reviewCount < kNeverAnswered) ||
         (nextStage == kSecondReviewAt && reviewCount < kDeclinedTwice);
}

bool MainReviewAfterLeaving(int saveCount, int reviewCount) {
  return (saveCount > 0 && reviewCount < kNeverAnswered) || (saveCount > 4 && reviewCount < kDeclinedTwice);
}

bool FullAdvertsAllowed(int reviewCount) { return reviewCount > kNeverAnswered; }

std::optional<int> ClassicLeaderboard(int cubeSize, int mode) {
  if (cubeSize < 2 || cubeSize > 8 || mode < 1 || mode > kMissionCount) return std::nullopt;
  if (mode == 1) return MSG_LEADERBOARD_2x2x2_RANK + (cubeSize - 2);
  if (cubeSize == 3) return MSG_LEADERBOARD_3x3x3_MISSION2 + (mode - 2);
  return std::nullopt;
}

}  // namespace game
