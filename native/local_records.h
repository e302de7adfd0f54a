#pragma once
// Achievements and leaderboards kept on the desktop itself, in a small file
// of the data folder, so that the player's records are real without a game
// service: each achievement's progress and whether it is unlocked, and the
// best value of each leaderboard.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform {
class Log;
}

namespace game {

class LocalRecords {
 public:
  struct Achievement {
    int progress = 0;
    bool unlocked = false;
  };

  // Reads the file; a missing or damaged one gives no records (a damaged one,
  // or a failed write, leaves a line in the log).
  LocalRecords(std::filesystem::path file, platform::Log& log);

  // Unknown kinds and negative progress are ignored. Progress never goes back.
  void RecordAchievement(int kind, int progress);
  // Time boards keep the lowest value, the others the highest; unknown boards
  // and values that cannot be a score are ignored.
  void SubmitScore(int board, int value);

  std::optional<Achievement> achievement(int kind) const;
  // Every record as the records screen reads it (native_methods::kShowRecords).
  std::string Summary() const;
  std::optional<int> best(int board) const;

 private:
  void Save() const;

  std::filesystem::path file_;
  platform::Log& log_;
  std::map<int, Achievement> achievements_;
  std::map<int, int> best_;
};

}  // namespace game
