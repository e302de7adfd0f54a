/*
 * Turns the native layer's records text into readable lists and shows them in two popups. Awake
 * registers one handler for each view; a message passes through Show to that view's list function,
 * which has ReadRecords parse the text and then names each line from a table. Entries are
 * separated by semicolons and their fields by commas. The name tables are indexed by the native
 * protocol's numbers, so their order has to match it.
 */
#include "menus/records_view.h"

#include <array>
#include <cstdio>
#include <map>
#include <optional>
#include <vector>

#include "bridge/native_protocol.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "platform/text.h"
#include "sound/sound_manager.h"
#include "text/texts.h"

namespace game {
namespace {

// A name of the text table with the value it fills in, if any.
struct Name {
  TextKey key;
  // Stays empty for names with nothing to fill in; Say passes it on either way.
  const char* value = "";
};

// The position is the achievement number from the records text, so a row moved here would put
// another achievement's name on the player's progress.
constexpr std::array<Name, kAchievementCount> kAchievementNames{{{TextKey::AchClearAStage},
                                                                 {TextKey::AchFirstVersusWin},
                                                                 {TextKey::AchStars, "50"},
                                                                 {TextKey::AchStars, "100"},
                                                                 {TextKey::AchStars, "500"},
                                                                 {TextKey::AchVersusWins, "50"},
                                                                 {TextKey::AchVersusWins, "100"},
                                                                 {TextKey::AchUseHints},
                                                                 {TextKey::AchClearSize, "2×2×2"},
                                                                 {TextKey::AchClearSize, "3×3×3"},
                                                                 {TextKey::AchClearSize, "4×4×4"},
                                                                 {TextKey::AchClearSize, "5×5×5"},
                                                                 {TextKey::AchClearSize, "6×6×6"},
                                                                 {TextKey::AchClearSize, "7×7×7"},
                                                                 {TextKey::AchClearSize, "8×8×8"}}};

// The position is the board number less MSG_LEADERBOARD_STAGE_RANK, and the size covers the range
// up to the last mission board, the same range ReadRecords accepts.
constexpr std::array<Name, MSG_LEADERBOARD_3x3x3_MISSION8 - MSG_LEADERBOARD_STAGE_RANK + 1> kBoardNames{
    {{TextKey::BoardStagesCleared},
     {TextKey::BoardStars},
     {TextKey::BoardVersusWins},
     {TextKey::Gold},
     {TextKey::BoardSizeTime, "2×2×2"},
     {TextKey::BoardSizeTime, "3×3×3"},
     {TextKey::BoardSizeTime, "4×4×4"},
     {TextKey::BoardSizeTime, "5×5×5"},
     {TextKey::BoardSizeTime, "6×6×6"},
     {TextKey::BoardSizeTime, "7×7×7"},
     {TextKey::BoardSizeTime, "8×8×8"},
     {TextKey::BoardMission, "2"},
     {TextKey::BoardMission, "3"},
     {TextKey::BoardMission, "4"},
     {TextKey::BoardMission, "5"},
     {TextKey::BoardMission, "6"},
     {TextKey::BoardMission, "7"},
     {TextKey::BoardMission, "8"}}};

std::string Say(const Name& name, int language) { return TextWith(name.key, language, name.value); }

// Empty parts are kept, so the result has at least one part: "a,,b" gives "a", "" and "b", and an
// empty text gives one empty part.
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
  // Boards numbered below the first time board hold plain counts and are written as they are.
  if (board < MSG_LEADERBOARD_2x2x2_RANK) return std::to_string(value);
  std::array<char, 32> time{};
  // For 83456 this gives 1 minute, 83 % 60 = 23 seconds and 8345 % 100 = 45 hundredths, so
  // "1:23.45". The last digit is cut off, not rounded, and minutes run past 59 because there is no
  // hour field.
  std::snprintf(time.data(), time.size(), "%d:%02d.%02d", value / 60000, value / 1000 % 60, value / 10 % 100);
  return time.data();
}

// The well-formed entries of a records text, by kind.
struct Records {
  std::map<int, std::pair<int, bool>> achievements;  // progress, unlocked
  std::map<int, int> boards;
};

// Accepts "a,number,progress,unlocked" and "b,board,value" and drops anything else without
// failing. From "a,2,30,0;b,x,5;" it keeps achievement 2 with progress 30, still locked; the board
// entry has no valid number, and the last semicolon leaves an empty entry that matches neither
// form.
Records ReadRecords(const std::string& records) {
  Records read;
  for (const std::string& entry : Split(records, ';')) {
    const std::vector<std::string> fields = Split(entry, ',');
    std::vector<std::optional<int>> numbers;
    // Starts at 1 because field 0 is the kind letter, so numbers[0] is the achievement or board
    // number.
    for (std::size_t i = 1; i < fields.size(); ++i) numbers.push_back(platform::ParseInt(fields[i]));
    // A field that is absent and one that does not parse both come back as nullopt, so the tests
    // below need a single check for each.
    const auto number = [&numbers](std::size_t i) { return i < numbers.size() ? numbers[i] : std::nullopt; };
    if (fields[0] == "a" && fields.size() == 4 && number(0) && number(1) && number(2) && *number(0) >= 0 &&
        *number(0) < kAchievementCount) {
      // A repeated number overwrites the earlier entry, so the last one in the text counts. The
      // range test above keeps the later table lookup within bounds.
      read.achievements[*number(0)] = {*number(1), *number(2) != 0};
    } else if (fields[0] == "b" && fields.size() == 3 && number(0) && number(1) &&
               *number(0) >= MSG_LEADERBOARD_STAGE_RANK && *number(0) <= MSG_LEADERBOARD_3x3x3_MISSION8) {
      read.boards[*number(0)] = *number(1);
    }
  }
  return read;
}

}  // namespace

std::string AchievementsListText(const std::string& records, int language) {
  const Records read = ReadRecords(records);
  std::string list;
  for (int kind = 0; kind < kAchievementCount; ++kind) {
    const auto found = read.achievements.find(kind);
    std::string state;
    // An achievement absent from the records reads the same as one that is locked at 0. Unlocked
    // is tested next and wins over the progress number, so {0, true} is listed as unlocked and
    // {30, false} as progress 30.
    if (found == read.achievements.end() || (found->second.first == 0 && !found->second.second)) {
      state = Text(TextKey::RecordsNotYet, language);
    } else if (found->second.second) {
      state = Text(TextKey::RecordsUnlocked, language);
    } else {
      state = TextWith(TextKey::RecordsProgress, language, std::to_string(found->second.first));
    }
    list += Say(kAchievementNames[static_cast<std::size_t>(kind)], language) + ": " + state + "\n";
  }
  return list;
}

std::string LeaderboardsListText(const std::string& records, int language) {
  const Records read = ReadRecords(records);
  std::string list = std::string(Text(TextKey::RecordsBestScores, language)) + "\n";
  // Without a valid board entry the heading is followed by the none-yet text, not by an empty
  // list.
  if (read.boards.empty()) return list + std::string(Text(TextKey::RecordsNoneYet, language));
  // The map is ordered by board number, so the lines follow the name table whatever order the
  // records came in.
  for (const auto& [board, value] : read.boards) {
    list += Say(kBoardNames[static_cast<std::size_t>(board - MSG_LEADERBOARD_STAGE_RANK)], language) + ": " +
            Score(board, value) + "\n";
  }
  return list;
}

void RecordsView::Awake() {
  // The handlers capture this and read the view when a message arrives, so its popup and list may
  // be set after Awake.
  RegisterMessage(native_methods::kShowAchievements,
                  [this](const std::string& records) { Show(achievements, AchievementsListText, records); });
  RegisterMessage(native_methods::kShowLeaderboards,
                  [this](const std::string& records) { Show(leaderboards, LeaderboardsListText, records); });
}

void RecordsView::Show(const View& view, std::string (*listText)(const std::string&, int), const std::string& records) {
  // The text is set before the popup is shown, in the language current when the message arrives.
  if (view.list != nullptr) view.list->SetText(listText(records, CurrentSession(engine()).languageCode));
  SetShown(view.popup, true);
}

void RecordsView::Close() {
  SoundManager::Play(engine(), sounds::kClick);
  // One handler closes either view, so it hides both without asking which is open.
  SetShown(achievements.popup, false);
  SetShown(leaderboards.popup, false);
}

}  // namespace game
