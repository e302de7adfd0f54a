/*
 * Keeps achievements and best scores in two maps and mirrors them to a JSON file. The constructor
 * loads what it can read, entry by entry. RecordAchievement and SubmitScore then change a map only
 * when a report brings something new, and call Save, which rewrites the whole file. With an empty
 * path nothing is read or written, and the records last only as long as the object.
 */
#include "native/local_records.h"

#include <nlohmann/json.hpp>
#include <string>

#include "bridge/native_protocol.h"
#include "native/native_request.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"

namespace game {
namespace {

constexpr const char* kLogArea = "records";

// What each counting achievement needs; the others unlock on their first report.
int AchievementTarget(int kind) {
  switch (kind) {
    case achievement_Get_50_stars:
    case achievement_Win_multiplayer_50_times: return 50;
    case achievement_Get_100_stars:
    case achievement_Win_multiplayer_100_times: return 100;
    case achievement_Get_500_stars: return 500;
    // Accepted progress is never below 0, so a target of 0 is met by the first report.
    default: return 0;
  }
}

bool IsBoard(int board) { return board >= MSG_LEADERBOARD_STAGE_RANK && board <= MSG_LEADERBOARD_3x3x3_MISSION8; }
// On these boards SubmitScore keeps the lowest value, on the others the highest.
bool IsTimeBoard(int board) { return board >= MSG_LEADERBOARD_2x2x2_RANK && board <= MSG_LEADERBOARD_3x3x3_MISSION8; }

std::optional<int> IntValue(const nlohmann::json& value) {
  if (!value.is_number_integer()) return std::nullopt;
  const auto number = value.get<long long>();
  // Checked as a wide number first, so a value beyond int is refused instead of being changed by
  // the cast.
  if (number < 0 || number > INT32_MAX) return std::nullopt;
  return static_cast<int>(number);
}

}  // namespace

LocalRecords::LocalRecords(std::filesystem::path file, platform::Log& log) : file_(std::move(file)), log_(log) {
  if (file_.empty()) return;
  const platform::FileRead read = platform::ReadFileChecked(file_, platform::file_caps::kSmall);
  // A first run has no file: the maps stay empty, with no warning.
  if (read.state == platform::FileState::kAbsent) return;
  // With exceptions off, broken text gives a discarded value, which is no object and so takes the
  // damaged-file path.
  const nlohmann::json document = nlohmann::json::parse(read.text, nullptr, false);
  if (!document.is_object()) {
    const std::optional<std::filesystem::path> kept = platform::SetAsideDamaged(file_, log_, kLogArea);
    log_.Warning(kLogArea, platform::DescribeFailedRead(file_, read) + "; achievements and leaderboards start empty" +
                               platform::DescribeKept(kept));
    return;
  }
  if (const auto found = document.find("achievements"); found != document.end() && found->is_object()) {
    for (const auto& [key, value] : found->items()) {
      const std::optional<int> kind = platform::ParseInt(key);
      // The value() calls below throw on anything but an object, so that is tested before the
      // fields are read.
      if (!kind || *kind < 0 || *kind >= kAchievementCount || !value.is_object()) continue;
      const std::optional<int> progress = IntValue(value.value("progress", nlohmann::json()));
      const nlohmann::json unlocked = value.value("unlocked", nlohmann::json());
      achievements_[*kind] = {progress.value_or(0), unlocked.is_boolean() && unlocked.get<bool>()};
    }
  }
  if (const auto found = document.find("leaderboards"); found != document.end() && found->is_object()) {
    for (const auto& [key, value] : found->items()) {
      const std::optional<int> board = platform::ParseInt(key);
      const std::optional<int> score = IntValue(value);
      if (board && IsBoard(*board) && score) best_[*board] = *score;
    }
  }
}

void LocalRecords::RecordAchievement(int kind, int progress) {
  if (kind < 0 || kind >= kAchievementCount || progress < 0) return;
  const auto existing = achievements_.find(kind);
  Achievement achievement = existing != achievements_.end() ? existing->second : Achievement{};
  // With a target of 50, a report of 49 stays locked and 50 unlocks; a later 30 leaves the
  // progress at 50 and writes nothing.
  achievement.progress = std::max(achievement.progress, progress);
  achievement.unlocked = achievement.unlocked || achievement.progress >= AchievementTarget(kind);
  if (existing != achievements_.end() && existing->second.progress == achievement.progress &&
      existing->second.unlocked == achievement.unlocked) {
    return;
  }
  achievements_[kind] = achievement;
  Save();
}

void LocalRecords::SubmitScore(int board, int value) {
  const bool timeBoard = IsTimeBoard(board);
  if (!IsBoard(board) || value < 0 || (timeBoard && value == 0)) return;
  const auto existing = best_.find(board);
  // Ties are ignored too. With a best of 40, a time board drops 45 and takes 38; the other boards
  // take 45 and drop 38.
  if (existing != best_.end() && (timeBoard ? value >= existing->second : value <= existing->second)) return;
  best_[board] = value;
  Save();
}

std::optional<LocalRecords::Achievement> LocalRecords::achievement(int kind) const {
  const auto found = achievements_.find(kind);
  if (found == achievements_.end()) return std::nullopt;
  return found->second;
}

std::optional<int> LocalRecords::best(int board) const {
  const auto found = best_.find(board);
  if (found == best_.end()) return std::nullopt;
  return found->second;
}

void LocalRecords::Save() const {
  if (file_.empty()) return;
  nlohmann::json document = {{"achievements", nlohmann::json::object()}, {"leaderboards", nlohmann::json::object()}};
  for (const auto& [kind, achievement] : achievements_) {
    // JSON object keys are strings, so the kind is written as text, which the constructor parses
    // back into a number.
    document["achievements"][std::to_string(kind)] = {{"progress", achievement.progress},
                                                      {"unlocked", achievement.unlocked}};
  }
  for (const auto& [board, score] : best_) document["leaderboards"][std::to_string(board)] = score;
  platform::WriteFileOrWarn(file_, document.dump(2) + "\n", log_, kLogArea);
}

}  // namespace game
