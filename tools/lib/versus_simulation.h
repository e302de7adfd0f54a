#pragma once
// The built-in versus opponent, simulated step by step against the time gauge,
// to choose shuffle lengths for the versus table.
//
// The opponent starts 5 s after the play screen opens (sooner only if the
// player turns first; the simulation takes the later, slower case). Each step
// waits (0.5..2 s for the first, 0.5..1.5 s after), draws 1..100 and, above
// the success percent of the gauge, adds a detour pair; then it undoes the last
// entry of its list. It declares its finish as it undoes its last entry. The
// gauge runs from 30 at the screen's start down by 0.1 a second; at 0 the game
// is a draw, about 300 s in.

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/lib/draws.h"

namespace tools {

inline constexpr double kVersusTimeLimitSeconds = 300.0;

// The success percent of the opponent's step at a gauge value.
int SuccessPercent(double gauge);

// Seconds from the screen's start to the opponent's finish, or nothing when the
// gauge runs out first.
std::optional<double> SimulateOpponentFinish(int shuffleLength, Draws& draws);

struct FinishSummary {
  double finishedShare = 0.0;           // games the opponent finishes within the limit
  std::vector<double> finishQuantiles;  // 10 %, 25 %, 50 % of all games (nothing when not reached: -1)
};
FinishSummary SummariseFinishes(int shuffleLength, int games, std::uint32_t seed);

}  // namespace tools
