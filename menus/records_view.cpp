#include "menus/records_view.h"

#include <array>
#include <cstdio>
#include <optional>
#include <vector>

#include "bridge/native_protocol.h"
#include "platform/engine.h"
#include "platform/text.h"
#include "shell/sound_manager.h"

namespace game {
namespace {

constexpr std::array<const char*, kAchievementCount> kAchievementNames{
    "Clear a stage",   "First versus win", "50 stars",        "100 stars",       "500 stars",
    "50 versus wins",  "100 versus wins",  "Use hint items",  "Clear the 2×2×2", "Clear the 3×3×3",
    "Clear the 4×4×4", "Clear the 5×5×5",  "Clear the 6×6×6", "Clear the 7×7×7", "Clear the 8×8×8"};

constexpr std::array<const char*, MSG_LEADERBOARD_3x3x3_MISSION8 - MSG_LEADERBOARD_STAGE_RANK + 1> kBoardNames{
    "Stages cleared",  "Stars",           "Versus wins",     "Gold",
    "2×2×2 time",      "3×3×3 time",      "4×4×4 time",      "5×5×5 time",
    "6×6×6 time",      "7×7×7 time",      "8×8×8 time",      "3×3×3 mission 2",
    "3×3×3 mission 3", "3×3×3 mission 4", "3×3×3 mission 5", "3×3×3 mission 6",
    "3×3×3 mission 7", "3×3×3 mission 8"};

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

// Time boards hold milliseconds.
std::string Score(int board, int value) {
  if (board < MSG_LEADERBOARD_2x2x2_RANK) return std::to_string(value);
  std::array<char, 32> time{};
  std::snprintf(time.data(), time.size(), "%d:%02d.%02d", value / 60000, value / 1000 % 60, value / 10 % 100);
  return time.data();
}

}  // namespace

std::string RecordsListText(const std::string& records) {
  std::string achievements;
  std::string boards;
  for (const std::string& entry : Split(records, ';')) {
    const std::vector<std::string> fields = Split(entry, ',');
    std::vector<std::optional<int>> numbers;
    for (std::size_t i = 1; i < fields.size(); ++i) numbers.push_back(platform::ParseInt(fields[i]));
    const auto number = [&numbers](std::size_t i) { return i < numbers.size() ? numbers[i] : std::nullopt; };
    if (fields[0] == "a" && fields.size() == 4 && number(0) && number(1) && number(2) && *number(0) >= 0 &&
        *number(0) < kAchievementCount) {
      achievements += std::string(kAchievementNames[static_cast<std::size_t>(*number(0))]) + ": " +
                      (*number(2) != 0 ? "unlocked" : "progress " + std::to_string(*number(1))) + "\n";
    } else if (fields[0] == "b" && fields.size() == 3 && number(0) && number(1) &&
               *number(0) >= MSG_LEADERBOARD_STAGE_RANK && *number(0) <= MSG_LEADERBOARD_3x3x3_MISSION8) {
      boards += std::string(kBoardNames[static_cast<std::size_t>(*number(0) - MSG_LEADERBOARD_STAGE_RANK)]) + ": " +
                Score(*number(0), *number(1)) + "\n";
    }
  }
  return "Achievements\n" + (achievements.empty() ? std::string("none yet\n") : achievements) + "\nBest scores\n" +
         (boards.empty() ? std::string("none yet") : boards);
}

void RecordsView::Awake() {
  RegisterMessage(native_methods::kShowRecords, [this](const std::string& records) { ShowRecords(records); });
}

void RecordsView::ShowRecords(const std::string& records) {
  if (list != nullptr) list->SetText(RecordsListText(records));
  if (_recordsPopup != nullptr) _recordsPopup->SetActive(true);
}

void RecordsView::Close() {
  SoundManager::Play(engine(), sounds::kClick);
  if (_recordsPopup != nullptr) _recordsPopup->SetActive(false);
}

}  // namespace game
