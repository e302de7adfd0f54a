#pragma once
// The 500 stages of one size, each measured: the 2x2x2 by its exact distance,
// the 3x3x3 by its optimum, proven by the search, the larger sizes by their
// merged shuffle length. Made reproducibly from fixed seeds.

#include <string>
#include <vector>

#include "tools/lib/draws.h"
#include "tools/lib/stage_curve.h"

namespace tools {

struct MeasuredStage {
  std::vector<int> shuffle;
  // The length of the shuffle, and what the terms follow from.
  int difficulty = 0;
  // Proven distance bounds from solved; equal on the 2x2x2 and 3x3x3. No
  // solver measures the larger sizes: there the lower bound is 0.
  int lowerBound = 0;
  int upperBound = 0;
  StageTerms terms{};
};

// Turns of any layer, each on another axis than the turn before, so no two
// merge.
std::vector<int> DrawAxisChangingShuffle(int cubeSize, int length, Draws& draws);

std::vector<MeasuredStage> MakeStages(int cubeSize);

// The table resource: a header line and one record line per stage.
std::string StageTableText(int cubeSize, const std::vector<MeasuredStage>& stages);

}  // namespace tools
