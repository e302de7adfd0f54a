#pragma once
// How long a shuffle really is: turns about one axis commute, so each run of
// them merges into one net turn per layer, less any whole-cube turn it makes.

#include <vector>

namespace tools {

// Quarter turns left after merging every run of same-axis turns. Codes that
// turn nothing (above 53, or a layer the size does not have) count nothing.
int MergedLength(int cubeSize, const std::vector<int>& codes);

}  // namespace tools
