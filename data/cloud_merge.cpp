#include "data/cloud_merge.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "data/save_elements.h"
#include "data/text_values.h"
#include "data/xml_document.h"
#include "platform/system_services.h"

namespace game {
namespace {

// Cannot clash with a value from CopyValue, which lets nothing below 0 through.
constexpr int kAbsent = INT_MIN;

struct NamedRule {
  const char* name;
  bool numbered;  // the name is a prefix, followed by digits (a size, or a size and a mission)
  MergeRule rule;
};

// Every element of the save file, by name or numbered family.
constexpr NamedRule kRules[] = {
    {"Gold", false, MergeRule::kLarger},
    {"MaxGold", false, MergeRule::kLarger},
    {"Item", false, MergeRule::kLarger},
    {"MultiPlayWinCount", false, MergeRule::kLarger},
    {"MultiPlayLoseCount", false, MergeRule::kLarger},
    {"MultiPlayCount", false, MergeRule::kLarger},
    {"mainOtherCubeKind", false, MergeRule::kKeepLocal},  // what this device shows on its menu
    {"NextStage", true, MergeRule::kLarger},
    {"uuid", false, MergeRule::kKeepLocal},  // this device's identity
    {"isAgree", false, MergeRule::kEitherTrue},
    {"ReviewCount", false, MergeRule::kLarger},  // larger is further answered
    {"isSound", false, MergeRule::kKeepLocal},   // a setting of this device
    {"RecentJoinYear", false, MergeRule::kLaterDate},
    {"RecentJoinMonth", false, MergeRule::kLaterDate},
    {"RecentJoinDay", false, MergeRule::kLaterDate},
    {"bIsTutorial", false, MergeRule::kEitherTrue},
    {"SimulBestTimeHour", true, MergeRule::kBetterTime},
    {"SimulBestTimeMin", true, MergeRule::kBetterTime},
    {"SimulBestTimeSec", true, MergeRule::kBetterTime},
    {"SimulBestTimeTick", true, MergeRule::kBetterTime},
    {"stageStar", true, MergeRule::kLargerPerCell},
    {"itwoClearTime", false, MergeRule::kSmaller},
    {"ithreeClearTime", false, MergeRule::kSmaller},
    {"ifourClearTime", false, MergeRule::kSmaller},
    {"ifiveClearTime", false, MergeRule::kSmaller},
    {"isixClearTime", false, MergeRule::kSmaller},
    {"isevenClearTime", false, MergeRule::kSmaller},
    {"ieightClearTime", false, MergeRule::kSmaller},
    {"cubeBuyData", false, MergeRule::kOwnedOnEitherSide},
    {"bestTimeHour", true, MergeRule::kBetterTime},
    {"bestTimeMin", true, MergeRule::kBetterTime},
    {"bestTimeSec", true, MergeRule::kBetterTime},
    {"bestTimeTick", true, MergeRule::kBetterTime},
    {kSaveCountElement, false, MergeRule::kKeepLocal},  // counts this device's games since the review prompt
};

bool IsDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A copy's value counts only when it reads and is not negative.
std::optional<int> CopyValue(const DataElements& data, const std::string& name) {
  const std::string* text = data.Find(name);
  const std::optional<int> value = text != nullptr ? ParseInt(*text) : std::nullopt;
  return value && *value >= 0 ? value : std::nullopt;
}

void KeepLarger(int& field, std::optional<int> copy) {
  if (copy && *copy > field) field = *copy;
}

// An empty clear time is a very large number, so a real time from the copy replaces it without a
// special case.
void KeepSmaller(int& field, std::optional<int> copy) {
  if (copy && *copy < field) field = *copy;
}

void KeepBetterTime(const BestTimeSlot& kept, const BestTime& candidate) {
  for (const int part : candidate) {
    if (part == kAbsent) return;
  }
  KeepIfBetter(kept, candidate);
}

// One row of the copy, cells that do not read left absent.
std::vector<int> CopyRow(const DataElements& data, const std::string& name, std::size_t cellCount, RowStyle style,
                         int maxValue) {
  std::vector<int> cells(cellCount, kAbsent);
  if (const std::string* text = data.Find(name)) ReadRow(*text, style, cells, 0, maxValue);
  return cells;
}

// The elements merged one by one; the parts of a best time or of a date are merged as a whole after the walk.
struct ElementMerger {
  const DataElements& copy;

  static MergeRule RuleOf(const std::string& name) { return MergeRuleOf(name).value_or(MergeRule::kKeepLocal); }

  void Integer(const std::string& name, int& field, int, int maxValue) const {
    std::optional<int> value = CopyValue(copy, name);
    if (value && *value > maxValue) value.reset();
    switch (RuleOf(name)) {
      case MergeRule::kLarger: KeepLarger(field, value); break;
      case MergeRule::kSmaller: KeepSmaller(field, value); break;
      default: break;
    }
  }
  void Boolean(const std::string& name, bool& field) const {
    if (RuleOf(name) != MergeRule::kEitherTrue) return;
    const std::string* text = copy.Find(name);
    if (text != nullptr && ParseBool(*text) == true) field = true;
  }
  void Text(const std::string&, const std::string&) const {}
  void Row(const std::string& name, std::span<int> cells, RowStyle style, int, int maxValue) const {
    const MergeRule rule = RuleOf(name);
    if (rule != MergeRule::kLargerPerCell && rule != MergeRule::kOwnedOnEitherSide) return;
    const std::vector<int> copied = CopyRow(copy, name, cells.size(), style, maxValue);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (copied[i] == kAbsent) continue;
      if (rule == MergeRule::kLargerPerCell) {
        KeepLarger(cells[i], copied[i]);
      } else if (copied[i] != kSkinNotOwned && cells[i] == kSkinNotOwned) {
        // Bought on the other device: owned here, the skin in use stays this device's.
        cells[i] = kSkinOwned;
      }
    }
  }
};

void MergeStageTimes(const DataElements& data, int size, SavedProgress& progress) {
  const std::string digit = std::to_string(size + 2);
  std::array<std::vector<int>, 4> times;
  const auto tables = StageBestTables(progress);
  for (std::size_t part = 0; part < times.size(); ++part) {
    times[part] = CopyRow(data, kStageBestTimePrefixes[part] + digit, kStageCount, RowStyle::kTrailingBar, kMaxInt);
  }
  for (std::size_t column = 0; column < kStageCount; ++column) {
    KeepBetterTime(SlotOf(tables, static_cast<std::size_t>(size), column),
                   {times[0][column], times[1][column], times[2][column], times[3][column]});
  }
}

void MergeClassicSlots(const DataElements& data, int size, SavedProgress& progress) {
  const auto tables = SimulBestTables(progress);
  for (int mission = 0; mission < kMissionCount; ++mission) {
    BestTime candidate;
    for (std::size_t part = 0; part < candidate.size(); ++part) {
      candidate[part] =
          CopyValue(data, SimulBestTimeName(kSimulBestTimePrefixes[part], size, mission)).value_or(kAbsent);
    }
    KeepBetterTime(SlotOf(tables, static_cast<std::size_t>(size), static_cast<std::size_t>(mission)), candidate);
  }
}

// The later day the daily reward was paid, so that neither device pays it twice.
void MergeRewardDate(const DataElements& data, SavedProgress& progress) {
  const std::optional<int> year = CopyValue(data, "RecentJoinYear");
  const std::optional<int> month = CopyValue(data, "RecentJoinMonth");
  const std::optional<int> day = CopyValue(data, "RecentJoinDay");
  if (!year || !month || !day) return;
  const platform::CalendarDate copied{*year, *month, *day};
  if (!(copied >
        platform::CalendarDate{progress.iRecentJoinYear, progress.iRecentJoinMonth, progress.iRecentJoinDay})) {
    return;
  }
  progress.iRecentJoinYear = *year;
  progress.iRecentJoinMonth = *month;
  progress.iRecentJoinDay = *day;
}

}  // namespace

std::optional<MergeRule> MergeRuleOf(std::string_view element) {
  for (const NamedRule& entry : kRules) {
    const std::string_view name = entry.name;
    if (entry.numbered ? element.starts_with(name) && IsDigits(element.substr(name.size())) : element == name) {
      return entry.rule;
    }
  }
  return std::nullopt;
}

bool MergeCloudCopy(std::string_view copyText, SavedProgress& progress) {
  // A copy that does not parse whole is no save; salvaging it is for this device's own file.
  const DataElements data = ReadDataElements(copyText);
  if (!data.whole) return false;
  VisitSaveElements(progress, ElementMerger{data});
  for (int size = 0; size < kCubeSizeCount; ++size) {
    MergeStageTimes(data, size, progress);
    MergeClassicSlots(data, size, progress);
  }
  MergeRewardDate(data, progress);
  return true;
}

}  // namespace game
