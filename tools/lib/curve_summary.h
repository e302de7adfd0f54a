#pragma once
// The curve of one size in ranges of 50 stages: mean shuffle length, merged
// length, proven distance bounds, allowance and star thresholds.

#include <string>
#include <vector>

#include "tools/lib/stage_maker.h"

namespace tools {

std::string CurveSummaryText(int cubeSize, const std::vector<MeasuredStage>& stages);

}  // namespace tools
