/*
 * Checks a stage table by working out again what each record claims. A record is parsed, its
 * shuffle measured, its terms recomputed with `TermsFor`, and its turns played on a `CubeLayout`
 * to find solved or repeated layouts. The previous difficulty and the layouts seen so far carry
 * over between records, so these must come in stage order. A broken rule adds a line and checking
 * goes on, except that an unreadable record is skipped.
 */
#include "tools/lib/stage_rules.h"

#include <map>

#include "data/stage_tables.h"
#include "tools/lib/cube_layout.h"
#include "tools/lib/merged_length.h"
#include "tools/lib/stage_curve.h"
#include "tools/lib/two_cube_distances.h"

namespace tools {

std::vector<std::string> StageTableBreaks(int cubeSize, const std::vector<std::string>& records,
                                          const TwoCubeDistances* distances) {
  std::vector<std::string> breaks;
  std::map<std::string, int> layouts;  // orientation-free key -> stage
  int previous = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const int stage = static_cast<int>(i) + 1;
    const auto broken = [&](const char* rule, const std::string& detail) {
      breaks.push_back(std::string(rule) + " " + std::to_string(stage) + ": " + detail);
    };
    const std::optional<game::StageRecord> record = game::ParseStageRecord(records[i]);
    const std::optional<std::vector<int>> codes =
        record ? game::ParseShuffleCodes(record->shuffleData) : std::optional<std::vector<int>>();
    // The order matters: the first two tests guard the dereferences after them. A skipped record
    // leaves `previous` alone, so the next one is compared with the last readable one.
    if (!record || !codes || record->cubeSize != cubeSize || static_cast<int>(codes->size()) != record->shuffleCount) {
      broken("unreadable", records[i]);
      continue;
    }
    const int difficulty = record->shuffleCount;
    for (const int code : *codes) {
      // The remainder by 9 is the layer: on a 3x3x3, code 22 is 18 + 4, a fourth layer, and breaks
      // the rule.
      if (code > 53 || code % 9 < 1 || code % 9 > cubeSize) broken("code", std::to_string(code));
    }
    if (const int merged = MergedLength(cubeSize, *codes); merged != difficulty)
      broken("merges", std::to_string(difficulty) + " turns merge to " + std::to_string(merged));
    if (distances != nullptr) {
      if (const int d = distances->DistanceAfter(*codes); d != difficulty)
        broken("distance", std::to_string(difficulty) + " turns reach distance " + std::to_string(d));
    }
    if (difficulty < previous) broken("falls", std::to_string(previous) + " to " + std::to_string(difficulty));
    // Updated after a fall too, so 10, 8, 9 reports the 8 but not the 9.
    previous = difficulty;

    const StageTerms terms = TermsFor(cubeSize, stage, difficulty);
    if (record->moveCount != terms.moveCount || record->twoStar != terms.twoStar ||
        record->threeStar != terms.threeStar || record->warningNum != terms.warningNum)
      broken("terms", "not those of difficulty " + std::to_string(difficulty));
    // The terms' own promises, whatever the curve says.
    if (record->twoStar < 1) broken("two-star", "threshold below 1");
    // The allowance less the difficulty is what remains after a solution as long as the shuffle.
    // With 20 moves and difficulty 10, a three-star threshold of 11 would be out of reach for it.
    if (record->twoStar >= record->threeStar || record->threeStar > record->moveCount - difficulty)
      broken("stars", "thresholds out of order or above the slack");
    if (record->warningNum >= record->moveCount) broken("warning", "at or above the allowance");

    CubeLayout layout(cubeSize);
    for (const int code : *codes) layout.Turn(code);
    if (layout.LooksSolved()) broken("solved", "the shuffle leaves the cube solved");
    // `emplace` keeps the existing entry, so later repeats name the first stage with that layout.
    const auto [seen, fresh] = layouts.emplace(layout.OrientationFreeKey(), stage);
    if (!fresh) broken("repeat", "the layout of stage " + std::to_string(seen->second));
  }
  return breaks;
}

}  // namespace tools
