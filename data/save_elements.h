#pragma once
// The elements under "DataInfo/Data" of the save file "basicData.xml", in the
// order a new file lists them, each bound to its field of the store. Writing,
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

#include "data/h_data_manager.h"
#include "data/text_values.h"

namespace game {

// The one element a new file leaves out; the first update appends it.
inline constexpr const char* kSaveCountElement = "iSaveCount";

inline constexpr std::array<const char*, kCubeSizeCount> kClearTimeElements{
    "itwoClearTime", "ithreeClearTime", "ifourClearTime", "ifiveClearTime",
    "isixClearTime", "isevenClearTime", "ieightClearTime"};

// Member pointers of the seven whole-cube clear times, by size - 2.
inline constexpr std::array<int hDataManager::*, kCubeSizeCount> kClearTimeFields{
    &hDataManager::i2x2ClearTime, &hDataManager::i3x3ClearTime, &hDataManager::i4x4ClearTime,
    &hDataManager::i5x5ClearTime, &hDataManager::i6x6ClearTime, &hDataManager::i7x7ClearTime,
    &hDataManager::i8x8ClearTime};

// Name of a classic best-time element: the prefix, the size digit, the mission digit.
inline std::string SimulBestTimeName(const char* prefix, int sizeIndex, int mission) {
  return prefix + std::to_string(sizeIndex + 2) + std::to_string(mission);
}

inline constexpr std::array<const char*, 4> kSimulBestTimePrefixes{"SimulBestTimeHour", "SimulBestTimeMin",
                                                                   "SimulBestTimeSec", "SimulBestTimeTick"};
inline constexpr std::array<const char*, 4> kStageBestTimePrefixes{"bestTimeHour", "bestTimeMin", "bestTimeSec",
                                                                   "bestTimeTick"};

// The four tables of one kind of best time, hours first.
template <typename Store>
auto SimulBestTables(Store& store) {
  return std::array{&store.SimulationBestHour, &store.SimulationBestMin, &store.SimulationBestSec,
                    &store.SimulationBestTick};
}
template <typename Store>
auto StageBestTables(Store& store) {
  return std::array{&store.stageBestHour, &store.stageBestMin, &store.stageBestSec, &store.stageBestTick};
}

inline constexpr int kAnyInt = INT_MIN;
inline constexpr int kMaxInt = INT_MAX;
inline constexpr int kMaxStars = 3;
inline constexpr int kMaxSkinState = 2;

template <typename Store, typename Visitor>
void VisitSaveElements(Store& store, Visitor&& visit) {
  visit.Integer("Gold", store.iGold, kAnyInt, kMaxInt);
  visit.Integer("MaxGold", store.iMaxGold, kAnyInt, kMaxInt);
  visit.Integer("Item", store.iHintItem, kAnyInt, kMaxInt);
  visit.Integer("MultiPlayWinCount", store.iMultiPlayWinCount, kAnyInt, kMaxInt);
  visit.Integer("MultiPlayLoseCount", store.iMultiPlayLoseCount, kAnyInt, kMaxInt);
  visit.Integer("MultiPlayCount", store.iMultiPlayCount, kAnyInt, kMaxInt);
  visit.Integer("mainOtherCubeKind", store.mainOtherCubeKind, kAnyInt, kMaxInt);
  for (int size = 0; size < kCubeSizeCount; ++size) {
    // More cleared stages than exist would send the stage list past its tables.
    visit.Integer("NextStage" + std::to_string(size + 2), store.iNextStage[size], 0, kStageCount);
  }
  visit.Text("uuid", store.uuid);
  visit.Boolean("isAgree", store.bIsAgree);
  visit.Integer("ReviewCount", store.iReviewCount, kAnyInt, kMaxInt);
  visit.Boolean("isSound", store.bIsSound);
  visit.Integer("RecentJoinYear", store.iRecentJoinYear, kAnyInt, kMaxInt);
  visit.Integer("RecentJoinMonth", store.iRecentJoinMonth, kAnyInt, kMaxInt);
  visit.Integer("RecentJoinDay", store.iRecentJoinDay, kAnyInt, kMaxInt);
  visit.Boolean("bIsTutorial", store.bIsTutorial);
  const auto simulTables = SimulBestTables(store);
  for (int size = 0; size < kCubeSizeCount; ++size) {
    for (int mission = 0; mission < kMissionCount; ++mission) {
      for (std::size_t part = 0; part < simulTables.size(); ++part) {
        visit.Integer(SimulBestTimeName(kSimulBestTimePrefixes[part], size, mission),
                      (*simulTables[part])[size][mission], kAnyInt, kMaxInt);
      }
    }
  }
  for (int size = 0; size < kCubeSizeCount; ++size) {
    visit.Row("stageStar" + std::to_string(size + 2), std::span(store.iStageStars[size]), RowStyle::kLeadingBar, 0,
              kMaxStars);
  }
  for (int size = 0; size < kCubeSizeCount; ++size) {
    visit.Integer(kClearTimeElements[size], store.*kClearTimeFields[size], kAnyInt, kMaxInt);
  }
  visit.Row("cubeBuyData", std::span(store.iCubeTexture), RowStyle::kTrailingBar, 0, kMaxSkinState);
  const auto stageTables = StageBestTables(store);
  for (int size = 0; size < kCubeSizeCount; ++size) {
    for (std::size_t part = 0; part < stageTables.size(); ++part) {
      visit.Row(kStageBestTimePrefixes[part] + std::to_string(size + 2), std::span((*stageTables[part])[size]),
                RowStyle::kTrailingBar, kAnyInt, kMaxInt);
    }
  }
  visit.Integer(kSaveCountElement, store.iSaveCount, kAnyInt, kMaxInt);
}

}  // namespace game
