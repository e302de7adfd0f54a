#include "screens/result_texts.h"

#include <cmath>
#include <string>

#include "data/classic_records.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "play/play_mode.h"
#include "play/timer_text.h"
#include "screens/result_object.h"
#include "screens/result_rules.h"

namespace game {
namespace {

platform::Label* LabelOf(const platform::GameObject* object) {
  return object != nullptr ? object->GetComponent<platform::Label>() : nullptr;
}

}  // namespace

void ReseltStageText::Start() {
  if (auto* label = LabelOf(gameObject())) {
    label->SetText(std::to_string(hDataManager::getInstance(engine()).stage_stage));
  }
}

void ResultTimeText::Start() {
  if (timer == nullptr) return;
  if (auto* label = LabelOf(gameObject())) label->SetText(timer->ReturnTimeText());
  hDataManager& store = hDataManager::getInstance(engine());
  const auto row = static_cast<std::size_t>(store.stage_cubeSize - 2);
  const std::optional<int> column = StageColumn(store.stage_stage);
  if (row >= static_cast<std::size_t>(kCubeSizeCount) || !column) return;
  const auto cell = static_cast<std::size_t>(*column);
  int& bestHour = store.stageBestHour[row][cell];
  int& bestMin = store.stageBestMin[row][cell];
  int& bestSec = store.stageBestSec[row][cell];
  int& bestTick = store.stageBestTick[row][cell];
  const int hundredths = static_cast<int>((timer->_tick - std::floor(timer->_tick)) * 100.0);
  const std::int64_t time = TimeMillis(timer->_hour, timer->_min, timer->_second, hundredths);
  const bool cleared = result == nullptr || result->isClear;
  if (cleared && IsNewBest(time, bestHour, TimeMillis(bestHour, bestMin, bestSec, bestTick))) {
    bestHour = timer->_hour;
    bestMin = timer->_min;
    bestSec = timer->_second;
    bestTick = hundredths;
    store.SaveData();
  }
  if (auto* best = LabelOf(BestTime)) {
    best->SetText(bestHour == kEmptyBestHour ? std::string("--:--:--.--")
                                             : FormatBestTime(bestHour, bestMin, bestSec, bestTick));
  }
}

}  // namespace game
