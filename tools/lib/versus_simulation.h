#pragma once
// The built-in versus opponent, simulated step by step against the time gauge,
// to choose shuffle lengths for the versus table.
//
// The opponent starts 5 s after the play screen opens (sooner only if the
// player turns first; the simulation takes the later, slower case). Each step
// waits (0.5..2 s for the first, 0.5..1.5 s after), draws 1..100 and, above
// the game's success percent for the gauge, adds the game's detour pair; then
// it undoes the last entry of its list. It has won as it undoes its last
// entry, or as soon as a turn leaves its cube solved (a detour's wrong turn
// can). The gauge runs from 30 at the screen's start down by 0.1 a second; at
// 0 the game is a draw, about 300 s in.

#include <cstdint>
#include <optional>
#include <vector>

#include "tools/lib/draws.h"

namespace tools {

inline constexpr double kVersusTimeLimitSeconds = 300.0;

// Seconds from the screen's start to the opponent's finish on a 3x3x3 made
// by `shuffle`, or nothing when the gauge runs out first.
std::optional<double> SimulateOpponentFinish(const std::vector<int>& shuffle, Draws& draws);

struct FinishSummary {
  double finishedShare = 0.0;           // games the opponent finishes within the limit
  std::vector<double> finishQuantiles;  // 10 %, 25 %, 50 % of all games (nothing when not reached: -1)
};
// `games` races, taking the shuffles in turn.
FinishSummary SummariseFinishes(const std::vector<std::vector<int>>& shuffles, int games, std::uint32_t seed);

}  // namespace tools
