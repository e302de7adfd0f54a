#pragma once
// The built-in opponent's two choices: how likely a step is to go straight
// for the solve, by the time left, and which wrong turn a detour makes.

#include <optional>
#include <utility>

namespace game {

// Percent of steps without a detour, from the time gauge (30 at the start, 0
// at time-up; nothing without a gauge). The bands are strict: 24 gives 40.
int AiSuccessPercent(std::optional<float> gauge);

// The two codes a detour appends for group 1..6 and layer 1..3: first the
// inverse of the wrong turn m, then m, so the next two undo steps make m and
// take it back.
std::pair<int, int> DetourPair(int group, int layer);

}  // namespace game
