#pragma once
// The elements under "DataInfo/Data" of the save file "basicData.xml", in the
// order a new file lists them, each bound to its field of the saved progress. Writing,
// updating and reading the file all walk this one list.
//
// The visitor is called, per element, with one of:
//   Integer(name, field, minValue, maxValue)   decimal integer
//   Boolean(name, field)                       "True" / "False"
//   Text(name, field)                          the string as it is
//   Row(name, cells, style, minValue, maxValue) "|"-joined cells

#include <array>
#include <climits>
#include <span>
#include <string>

#include "data/best_time.h"
#include "data/saved_progress.h"
#include "data/text_values.h"

namespace game {

// The one element a new file leaves out; the first update appends it.
inline constexpr const char* kSaveCountElement = "iSaveCount";

inline constexpr std::array<const char*, kCubeSizeCount> kClearTimeElements{
    "itwoClearTime", "ithreeClearTime", "ifourClearTime", "ifiveClearTime",
    "isixClearTime", "isevenClearTime", "ieightClearTime"};

// Member pointers of the seven whole-cube clear times, by size - 2.
inline constexpr std::array<int SavedProgress::*, kCubeSizeCount> kClearTimeFields{
    &SavedProgress::i2x2ClearTime, &SavedProgress::i3x3ClearTime, &SavedProgress::i4x4ClearTime,
    &SavedProgress::i5x5ClearTime, &SavedProgress::i6x6ClearTime, &SavedProgress::i7x7ClearTime,
    &SavedProgress::i8x8ClearTime};

// Name of a classic best-time element: the prefix, the size digit, the mission digit.
inline std::string SimulBestTimeName(const char* prefix, int sizeIndex, int mission) {
  return prefix + std::to_string(sizeIndex + 2) + std::to_string(mission);
}

inline constexpr std::array<const char*, 4> kSimulBestTimePrefixes{"SimulBestTimeHour", "SimulBestTimeMin",
                                                                   "SimulBestTimeSec", "SimulBestTimeTick"};
inline constexpr std::array<const char*, 4> kStageBestTimePrefixes{"bestTimeHour", "bestTimeMin", "bestTimeSec",
                                                                   "bestTimeTick"};

// The four tables of one kind of best time, hours first.
template <typename Progress>
auto SimulBestTables(Progress& progress) {
  return std::array{&progress.SimulationBestHour, &progress.SimulationBestMin, &progress.SimulationBestSec,
                    &progress.SimulationBestTick};
}
template <typename Progress>
auto StageBestTables(Progress& progress) {
  return std::array{&progress.stageBestHour, &progress.stageBestMin, &progress.stageBestSec, &progress.stageBestTick};
}

// The four cells of one best-time slot of those tables, hours first.
using BestTimeSlot = std::array<int*, 4>;
template <typename Table>
BestTimeSlot SlotOf(const std::array<Table*, 4>& tables, std::size_t row, std::size_t column) {
  return {&(*tables[0])[row][column], &(*tables[1])[row][column], &(*tables[2])[row][column],
          &(*tables[3])[row][column]};
}

// Writes `candidate` into the slot when it is the better time (IsBetterTime).
inline bool KeepIfBetter(const BestTimeSlot& slot, const BestTime& candidate) {
  if (!IsBetterTime({*slot[0], *slot[1], *slot[2], *slot[3]}, candidate)) return false;
  for (std::size_t i = 0; i < slot.size(); ++i) *slot[i] = candidate[i];
  return true;
}

inline constexpr int kAnyInt = INT_MIN;
inline constexpr int kMaxInt = INT_MAX;
inline constexpr int kMaxStars = 3;
inline constexpr int kMaxSkinState = 2;

template <typename Progress, typename Visitor>
void VisitSaveElements(Progress& progress, Visitor&& visit) {
  visit.Integer("Gold", progress.iGold, kAnyInt, kMaxInt);
  visit.Integer("MaxGold", progress.iMaxGold, kAnyInt, kMaxInt);
  visit.Integer("Item", progress.iHintItem, kAnyInt, kMaxInt);
  visit.Integer("MultiPlayWinCount", progress.iMultiPlayWinCount, kAnyInt, kMaxInt);
  visit.Integer("MultiPlayLoseCount", progress.iMultiPlayLoseCount, kAnyInt, kMaxInt);
  visit.Integer("MultiPlayCount", progress.iMultiPlayCount, kAnyInt, kMaxInt);
  visit.Integer("mainOtherCubeKind", progress.mainOtherCubeKind, kAnyInt, kMaxInt);
  for (int size = 0; size < kCubeSizeCount; ++size) {
    // More cleared stages than exist would send the stage list past its tables.
    visit.Integer("NextStage" + std::to_string(size + 2), progress.iNextStage[size], 0, kStageCount);
  }
  visit.Text("uuid", progress.uuid);
  visit.Boolean("isAgree", progress.bIsAgree);
  visit.Integer("ReviewCount", progress.iReviewCount, kAnyInt, kMaxInt);
  visit.Boolean("isSound", progress.bIsSound);
  visit.Integer("RecentJoinYear", progress.iRecentJoinYear, kAnyInt, kMaxInt);
  visit.Integer("RecentJoinMonth", progress.iRecentJoinMonth, kAnyInt, kMaxInt);
  visit.Integer("RecentJoinDay", progress.iRecentJoinDay, kAnyInt, kMaxInt);
  visit.Boolean("bIsTutorial", progress.bIsTutorial);
  const auto simulTables = SimulBestTables(progress);
  for (int size = 0; size < kCubeSizeCount; ++size) {
    for (int mission = 0; mission < kMissionCount; ++mission) {
      for (std::size_t part = 0; part < simulTables.size(); ++part) {
        visit.Integer(SimulBestTimeName(kSimulBestTimePrefixes[part], size, mission),
                      (*simulTables[part])[size][mission], kAnyInt, kMaxInt);
      }
    }
  }
  for (int size = 0; size < kCubeSizeCount; ++size) {
    visit.Row("stageStar" + std::to_string(size + 2), std::span(progress.iStageStars[size]), RowStyle::kLeadingBar, 0,
              kMaxStars);
  }
  for (int size = 0; size < kCubeSizeCount; ++size) {
    visit.Integer(kClearTimeElements[size], progress.*kClearTimeFields[size], kAnyInt, kMaxInt);
  }
  visit.Row("cubeBuyData", std::span(progress.iCubeTexture), RowStyle::kTrailingBar, 0, kMaxSkinState);
  const auto stageTables = StageBestTables(progress);
  for (int size = 0; size < kCubeSizeCount; ++size) {
    for (std::size_t part = 0; part < stageTables.size(); ++part) {
      visit.Row(kStageBestTimePrefixes[part] + std::to_string(size + 2), std::span((*stageTables[part])[size]),
                RowStyle::kTrailingBar, kAnyInt, kMaxInt);
    }
  }
  visit.Integer(kSaveCountElement, progress.iSaveCount, kAnyInt, kMaxInt);
}

}  // namespace game
