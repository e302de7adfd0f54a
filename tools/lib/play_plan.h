#pragma once
// The games the kill test plays on one data folder, one program run each, as
// headless input scripts (720x1280, y up): stage clears typed from the stage
// table's shuffles, classic 2x2x2 games started (the shuffle skipped) and then
// resumed and solved by typing their saved history backwards, shop purchases
// and settings changes on the main menu. Each run is chosen from what the
// folder holds, so a run that was killed is played again.

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "tools/lib/progress_snapshot.h"

namespace tools {

enum class Activity { kStages, kClassicStart, kClassicSolve, kShop, kSettings };
const char* ActivityName(Activity activity);

struct PlannedRun {
  Activity activity = Activity::kStages;
  std::vector<std::string> arguments;  // beside --headless, --data-dir, --seed and --frames
  std::string script;
  int frames = 0;
};

struct PlanInputs {
  const ProgressSnapshot* progress = nullptr;
  std::string classicHistory;             // the unfinished 2x2x2 game's moves, when there is one
  std::vector<std::vector<int>> stages2;  // the 2x2x2 stage table's shuffles, stage 1 first
};

// Run `index` of the chain: stages, classic, shop, classic, settings, over again;
// nothing when a move to type has no key (a table or history of another cube).
std::optional<PlannedRun> PlanRun(int index, const PlanInputs& inputs, std::mt19937& random);

}  // namespace tools
