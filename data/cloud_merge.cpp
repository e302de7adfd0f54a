#include "data/cloud_merge.h"

#include <climits>
#include <optional>
#include <string>

#include "data/save_elements.h"
#include "data/text_values.h"
#include "data/xml_document.h"

namespace game {
namespace {

constexpr int kAbsent = INT_MIN;

// A copy's value counts only when it reads and is not negative.
std::optional<int> CopyValue(pugi::xml_node data, const std::string& name) {
  const char* text = ChildText(data, name.c_str());
  const std::optional<int> value = text != nullptr ? ParseInt(text) : std::nullopt;
  return value && *value >= 0 ? value : std::nullopt;
}

void KeepLarger(int& field, std::optional<int> copy) {
  if (copy && *copy > field) field = *copy;
}

void KeepSmaller(int& field, std::optional<int> copy) {
  if (copy && *copy < field) field = *copy;
}

void KeepBetterTime(const std::array<int*, 4>& kept, const BestTime& candidate) {
  for (const int part : candidate) {
    if (part == kAbsent) return;
  }
  if (IsBetterTime({*kept[0], *kept[1], *kept[2], *kept[3]}, candidate)) {
    for (std::size_t i = 0; i < kept.size(); ++i) *kept[i] = candidate[i];
  }
}

// One row of the copy, cells that do not read left absent.
template <std::size_t N>
std::array<int, N> CopyRow(pugi::xml_node data, const std::string& name, RowStyle style, int maxValue) {
  std::array<int, N> cells;
  cells.fill(kAbsent);
  if (const char* text = ChildText(data, name.c_str())) ReadRow(text, style, cells, 0, maxValue);
  return cells;
}

void MergeStageRows(pugi::xml_node data, int size, SavedProgress& progress) {
  const std::string digit = std::to_string(size + 2);
  const auto stars = CopyRow<kStageCount>(data, "stageStar" + digit, RowStyle::kLeadingBar, kMaxStars);
  std::array<std::array<int, kStageCount>, 4> times;
  const auto tables = StageBestTables(progress);
  for (std::size_t part = 0; part < times.size(); ++part) {
    times[part] = CopyRow<kStageCount>(data, kStageBestTimePrefixes[part] + digit, RowStyle::kTrailingBar, kMaxInt);
  }
  for (int column = 0; column < kStageCount; ++column) {
    if (stars[column] != kAbsent) KeepLarger(progress.iStageStars[size][column], stars[column]);
    KeepBetterTime({&(*tables[0])[size][column], &(*tables[1])[size][column], &(*tables[2])[size][column],
                    &(*tables[3])[size][column]},
                   {times[0][column], times[1][column], times[2][column], times[3][column]});
  }
}

void MergeClassicSlots(pugi::xml_node data, int size, SavedProgress& progress) {
  const auto tables = SimulBestTables(progress);
  for (int mission = 0; mission < kMissionCount; ++mission) {
    BestTime candidate;
    for (std::size_t part = 0; part < candidate.size(); ++part) {
      candidate[part] =
          CopyValue(data, SimulBestTimeName(kSimulBestTimePrefixes[part], size, mission)).value_or(kAbsent);
    }
    KeepBetterTime({&(*tables[0])[size][mission], &(*tables[1])[size][mission], &(*tables[2])[size][mission],
                    &(*tables[3])[size][mission]},
                   candidate);
  }
}

}  // namespace

bool MergeCloudCopy(std::string_view copyText, SavedProgress& progress) {
  pugi::xml_document document;
  const pugi::xml_node data = ParseDataDocument(copyText, document);
  if (!data) return false;
  KeepLarger(progress.iGold, CopyValue(data, "Gold"));
  KeepLarger(progress.iHintItem, CopyValue(data, "Item"));
  KeepLarger(progress.iMultiPlayWinCount, CopyValue(data, "MultiPlayWinCount"));
  KeepLarger(progress.iMultiPlayLoseCount, CopyValue(data, "MultiPlayLoseCount"));
  KeepLarger(progress.iMultiPlayCount, CopyValue(data, "MultiPlayCount"));
  for (int size = 0; size < kCubeSizeCount; ++size) {
    const std::optional<int> nextStage = CopyValue(data, "NextStage" + std::to_string(size + 2));
    if (nextStage && *nextStage <= kStageCount) KeepLarger(progress.iNextStage[size], nextStage);
    MergeStageRows(data, size, progress);
    KeepSmaller(progress.*kClearTimeFields[size], CopyValue(data, kClearTimeElements[size]));
    MergeClassicSlots(data, size, progress);
  }
  return true;
}

}  // namespace game
