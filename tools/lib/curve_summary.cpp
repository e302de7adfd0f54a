/*
 * Builds a Markdown table for one cube size, with a row of means for each block of stages. A block
 * is summed, divided by its count and printed before the next begins, so no totals carry over.
 */
#include "tools/lib/curve_summary.h"

#include <cstdio>

#include "tools/lib/merged_length.h"

namespace tools {
namespace {

constexpr int kRange = 50;

}  // namespace

std::string CurveSummaryText(int cubeSize, const std::vector<MeasuredStage>& stages) {
  std::string text = std::to_string(cubeSize) + "x" + std::to_string(cubeSize) + "x" + std::to_string(cubeSize) +
                     "\n| stages | shuffle | merged | distance | allowance | 3 stars left | 2 stars left |\n"
                     "|---|---|---|---|---|---|---|\n";
  for (std::size_t first = 0; first < stages.size(); first += kRange) {
    double sums[7] = {};
    std::size_t count = 0;
    // The last block may be short: 120 stages give rows 1-50, 51-100 and 101-120. count is at
    // least 1 here, so the division below is defined.
    for (std::size_t i = first; i < stages.size() && i < first + kRange; ++i, ++count) {
      const MeasuredStage& s = stages[i];
      sums[0] += static_cast<double>(s.shuffle.size());
      sums[1] += MergedLength(cubeSize, s.shuffle);
      sums[2] += s.lowerBound;
      sums[3] += s.upperBound;
      sums[4] += s.terms.moveCount;
      sums[5] += s.terms.threeStar;
      sums[6] += s.terms.twoStar;
    }
    for (double& sum : sums) sum /= static_cast<double>(count);
    char distance[32];
    // The sums are means by now. A lower bound of 0 prints a dash, equal bounds one number, and
    // others a range such as 6.5..7.2.
    if (sums[2] == 0)
      std::snprintf(distance, sizeof distance, "-");
    else if (sums[2] == sums[3])
      std::snprintf(distance, sizeof distance, "%.1f", sums[2]);
    else
      std::snprintf(distance, sizeof distance, "%.1f..%.1f", sums[2], sums[3]);
    char line[160];
    std::snprintf(line, sizeof line, "| %zu-%zu | %.1f | %.1f | %s | %.1f | %.1f | %.1f |\n", first + 1, first + count,
                  sums[0], sums[1], distance, sums[4], sums[5], sums[6]);
    text += line;
  }
  return text;
}

}  // namespace tools
