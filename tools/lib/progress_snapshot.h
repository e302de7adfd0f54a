#pragma once
// What a data folder holds of the player's progress, read with the game's own
// readers, and what a later snapshot of the same folder lost of it. Progress
// that was saved may only grow: stages and stars, best times, bought skins,
// the highest gold, the finished tutorial, and an unfinished classic game that
// is either still there or was recorded as solved.

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/saved_progress.h"
#include "stats/classic_stats.h"

namespace tools {

struct ProgressSnapshot {
  std::optional<game::SavedProgress> save;     // nothing when there is no save file yet
  bool saveTorn = false;                       // a save file that does not read whole
  std::set<std::pair<int, int>> classicGames;  // (size, mission) of each unfinished game that reads whole
  std::vector<std::string> tornClassicGames;   // record files that do not read whole
  game::ClassicSolveTable solves;
  std::vector<std::string> statsProblems;  // the lines of classicStats.txt that do not read
};

ProgressSnapshot ReadProgressSnapshot(const std::filesystem::path& dataDir);

// Each loss named with what was lost, e.g. "2x2x2 stage 3: stars 3 -> 0".
std::vector<std::string> LostProgress(const ProgressSnapshot& before, const ProgressSnapshot& after);

}  // namespace tools
