/*
 * Reads a data folder into a snapshot, and compares two snapshots of one folder to list, as text,
 * what the later one no longer holds. Reading tells an absent save or game record from one that is
 * there but does not read whole, and the comparison relies on that difference. Save fields are
 * compared when both snapshots have a save, and an unfinished game may vanish if a solve took its
 * place. The helpers append to one shared list, so the order of their calls is the order of the
 * report.
 */
#include "tools/lib/progress_snapshot.h"

#include <array>
#include <tuple>

#include "data/classic_records.h"
#include "data/save_file.h"
#include "platform/files.h"

namespace tools {
namespace {

using game::kCubeSizeCount;
using game::SavedProgress;

constexpr const char* kSaveName = "basicData.xml";

// Rows count from the smallest cube: row 0 is "2x2x2" and row 6 is "8x8x8".
std::string SizeName(int row) {
  const std::string size = std::to_string(row + 2);
  return size + "x" + size + "x" + size;
}

// A best time as one comparable value; an empty slot is later than any time.
using Time = std::tuple<int, int, int, int>;
// Tuples compare from the left, so the order must stay hour, minute, second, tick: 0:59:59 is
// before 1:00:00 whatever the ticks are.
bool Later(const Time& after, const Time& before) { return after > before; }
std::string TimeName(const Time& time) {
  // The hour alone marks an empty slot; the other three parts are not looked at then.
  if (std::get<0>(time) >= game::kEmptyBestHour) return "none";
  return game::FormatBestTime(std::get<0>(time), std::get<1>(time), std::get<2>(time), std::get<3>(time));
}

void StageLosses(const SavedProgress& before, const SavedProgress& after, std::vector<std::string>& losses) {
  for (int row = 0; row < kCubeSizeCount; ++row) {
    const auto r = static_cast<std::size_t>(row);
    if (after.iNextStage[r] < before.iNextStage[r]) {
      losses.push_back(SizeName(row) + ": NextStage " + std::to_string(before.iNextStage[r]) + " -> " +
                       std::to_string(after.iNextStage[r]));
    }
    for (std::size_t cell = 0; cell < game::kStageCount; ++cell) {
      // Cells count from 0 and stages from 1, so cell 2 of row 0 is reported as "2x2x2 stage 3".
      const std::string stage = SizeName(row) + " stage " + std::to_string(cell + 1);
      if (after.iStageStars[r][cell] < before.iStageStars[r][cell]) {
        losses.push_back(stage + ": stars " + std::to_string(before.iStageStars[r][cell]) + " -> " +
                         std::to_string(after.iStageStars[r][cell]));
      }
      const Time was{before.stageBestHour[r][cell], before.stageBestMin[r][cell], before.stageBestSec[r][cell],
                     before.stageBestTick[r][cell]};
      const Time is{after.stageBestHour[r][cell], after.stageBestMin[r][cell], after.stageBestSec[r][cell],
                    after.stageBestTick[r][cell]};
      // A time that was wiped also counts as later and is reported as "-> none", while a first
      // time in an empty slot is earlier and passes as progress.
      if (Later(is, was)) losses.push_back(stage + ": best time " + TimeName(was) + " -> " + TimeName(is));
    }
  }
}

Time ClassicBest(const SavedProgress& progress, std::size_t row, std::size_t mission) {
  return {progress.SimulationBestHour[row][mission], progress.SimulationBestMin[row][mission],
          progress.SimulationBestSec[row][mission], progress.SimulationBestTick[row][mission]};
}

void ClassicLosses(const SavedProgress& before, const SavedProgress& after, std::vector<std::string>& losses) {
  for (std::size_t row = 0; row < kCubeSizeCount; ++row) {
    for (std::size_t mission = 0; mission < game::kMissionCount; ++mission) {
      const Time was = ClassicBest(before, row, mission);
      const Time is = ClassicBest(after, row, mission);
      if (Later(is, was)) {
        losses.push_back(SizeName(static_cast<int>(row)) + " classic mission " + std::to_string(mission) +
                         ": best time " + TimeName(was) + " -> " + TimeName(is));
      }
    }
  }
  // The clear times are separate fields, so pointers to members let one loop visit them. The list
  // must stay in row order, since the loop names the size from the index.
  const std::array<int SavedProgress::*, kCubeSizeCount> clearTimes{
      &SavedProgress::i2x2ClearTime, &SavedProgress::i3x3ClearTime, &SavedProgress::i4x4ClearTime,
      &SavedProgress::i5x5ClearTime, &SavedProgress::i6x6ClearTime, &SavedProgress::i7x7ClearTime,
      &SavedProgress::i8x8ClearTime};
  for (int row = 0; row < kCubeSizeCount; ++row) {
    const int was = before.*clearTimes[static_cast<std::size_t>(row)];
    const int is = after.*clearTimes[static_cast<std::size_t>(row)];
    if (is > was) {
      losses.push_back(SizeName(row) + " whole-cube clear time " + std::to_string(was) + " -> " + std::to_string(is));
    }
  }
}

void OtherLosses(const SavedProgress& before, const SavedProgress& after, std::vector<std::string>& losses) {
  for (std::size_t skin = 0; skin < game::kSkinCount; ++skin) {
    // Only the step from owned to not owned is a loss; a change between two other values of the
    // slot passes.
    if (before.iCubeTexture[skin] != game::kSkinNotOwned && after.iCubeTexture[skin] == game::kSkinNotOwned) {
      losses.push_back("skin " + std::to_string(skin) + ": bought, now not owned");
    }
  }
  // The highest gold is compared and not iGold, because a purchase rightly lowers the gold in
  // hand.
  if (after.iMaxGold < before.iMaxGold) {
    losses.push_back("MaxGold " + std::to_string(before.iMaxGold) + " -> " + std::to_string(after.iMaxGold));
  }
  if (before.bIsTutorial && !after.bIsTutorial) losses.emplace_back("bIsTutorial True -> False");
}

// Tells whether a game that vanished was solved: either its entry in the solve table or its
// classic best time in the save has changed. One of the two is enough, and without a save on both
// sides the table alone decides. Size 3, mission 1 is looked up at row 1, column 1.
bool SolveAdded(const ProgressSnapshot& before, const ProgressSnapshot& after, int size, int mission) {
  const auto row = static_cast<std::size_t>(size - 2);
  const auto column = static_cast<std::size_t>(mission);
  if (after.solves[row][column] != before.solves[row][column]) return true;
  return before.save && after.save && ClassicBest(*after.save, row, column) != ClassicBest(*before.save, row, column);
}

}  // namespace

ProgressSnapshot ReadProgressSnapshot(const std::filesystem::path& dataDir) {
  ProgressSnapshot snapshot;
  // Checked before reading, so that a folder with no save yet is not taken for a torn one.
  if (std::filesystem::exists(dataDir / kSaveName)) {
    // Filled apart from the snapshot, so a read that fails halfway leaves snapshot.save empty.
    SavedProgress progress;
    const std::optional<std::string> text = platform::ReadTextFile(dataDir / kSaveName);
    if (text && game::ReadWholeSaveFileText(*text, progress)) {
      snapshot.save = progress;
    } else {
      snapshot.saveTorn = true;
    }
  }
  for (int size = 2; size <= 8; ++size) {
    for (int mission = 0; mission < game::kMissionCount; ++mission) {
      // The name is used unchecked, so both loops must stay within the sizes and missions that
      // have a record file.
      const std::filesystem::path file = dataDir / *game::SimulationRecordFileName(size, mission);
      if (!std::filesystem::exists(file)) continue;
      const std::optional<std::string> text = platform::ReadTextFile(file);
      if (text && game::ReadWholeSimulationRecord(*text)) {
        snapshot.classicGames.emplace(size, mission);
      } else {
        snapshot.tornClassicGames.push_back(file.filename().string());
      }
    }
  }
  // Without a readable stats file the solve table keeps its initial state and no problem is noted.
  if (const std::optional<std::string> text = platform::ReadTextFile(dataDir / game::kClassicStatsFileName)) {
    game::ClassicStatsRead read = game::ReadClassicStats(*text);
    snapshot.solves = std::move(read.solves);
    snapshot.statsProblems = std::move(read.problems);
  }
  return snapshot;
}

std::vector<std::string> LostProgress(const ProgressSnapshot& before, const ProgressSnapshot& after) {
  std::vector<std::string> losses;
  // Unreadable files are taken from the later snapshot alone, so they are reported even when the
  // earlier one had them too.
  if (after.saveTorn) losses.emplace_back("basicData.xml does not read whole");
  for (const std::string& file : after.tornClassicGames) losses.push_back(file + " does not read whole");
  for (const std::string& problem : after.statsProblems) {
    losses.push_back(std::string(game::kClassicStatsFileName) + ": " + problem);
  }
  // A torn save was already reported above, so it is not called gone as well.
  if (before.save && !after.save && !after.saveTorn) losses.emplace_back("basicData.xml is gone");
  if (before.save && after.save) {
    StageLosses(*before.save, *after.save, losses);
    ClassicLosses(*before.save, *after.save, losses);
    OtherLosses(*before.save, *after.save, losses);
  }
  // Walks the earlier snapshot's games, so a game started since then is never a loss.
  for (const auto& [size, mission] : before.classicGames) {
    if (after.classicGames.contains({size, mission}) || SolveAdded(before, after, size, mission)) continue;
    losses.push_back(*game::SimulationRecordFileName(size, mission) +
                     ": the unfinished classic game is gone and no solve of it was recorded");
  }
  return losses;
}

}  // namespace tools
