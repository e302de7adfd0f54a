#pragma once
// A small SVG chart of one size's curve: stage number against distance (or
// its proven bounds), allowance and the most moves that still earn three and
// two stars.

#include <string>
#include <vector>

#include "tools/lib/stage_maker.h"

namespace tools {

std::string StageChartSvg(int cubeSize, const std::vector<MeasuredStage>& stages);

}  // namespace tools
