#pragma once
// The result screen's and the pause menu's rules as plain functions: stars by
// moves left, the review prompt's thresholds, times in milliseconds, and the
// classic leaderboards.

#include <optional>

namespace game {

// Stars a finished stage earns: 3 at or above the three-star mark, 2 at or
// above the two-star mark, 1 for any other clear, 0 when the moves ran out
// without a solve.
int StageStars(int movesLeft, bool isClear, int twoStar, int threeStar);

// The review prompt after a frontier clear raised the size's cleared count to `nextStage`.
bool ReviewAfterFirstClear(int nextStage, int reviewCount);
// The main menu's review prompt after a classic game is left.
bool MainReviewAfterLeaving(int saveCount, int reviewCount);
// Full-screen adverts only once the review prompt has been answered.
bool FullAdvertsAllowed(int reviewCount);

// The leaderboard a classic best of this size and mode (1..8) is reported to, if any.
std::optional<int> ClassicLeaderboard(int cubeSize, int mode);

}  // namespace game
