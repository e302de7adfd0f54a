/*
 * Converts the play clock into a record time and fills the result labels from the game in play and
 * the saved progress. The labels are set in Start, so later changes to that data do not reach
 * them.
 */
#include "screens/result_texts.h"

#include <cmath>
#include <string>

#include "data/classic_records.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "platform/engine.h"
#include "play/timer_text.h"

namespace game {
namespace {

platform::Label* LabelOf(const platform::GameObject* object) {
  return object != nullptr ? object->GetComponent<platform::Label>() : nullptr;
}

}  // namespace

ClassicTime ClockTime(const TimerText& timer) {
  // Only the fraction of the tick counts, cut down to whole hundredths: 7.25 gives 25.
  const int hundredths = static_cast<int>((timer._tick - std::floor(timer._tick)) * 100.0);
  return {timer._hour, timer._min, timer._second, hundredths};
}

void ResultStageText::Start() {
  if (auto* label = LabelOf(gameObject())) label->SetText(std::to_string(CurrentGame(engine()).stage));
}

void ResultTimeText::Start() {
  if (timer == nullptr) return;
  if (auto* label = LabelOf(gameObject())) label->SetText(timer->ReturnTimeText());
  const GameInPlay& game = CurrentGame(engine());
  // Size 3 is row 1. A size below 2 wraps to a huge value, so the check below rejects it before
  // the tables are read.
  const auto row = static_cast<std::size_t>(game.cubeSize - 2);
  const std::optional<int> column = StageColumn(game.stage);
  if (row >= static_cast<std::size_t>(kCubeSizeCount) || !column) return;
  const auto cell = static_cast<std::size_t>(*column);
  const SavedProgress& progress = ProgressOf(engine());
  const int bestHour = progress.stageBestHour[row][cell];
  if (auto* best = LabelOf(BestTime)) {
    // The hour alone marks an empty slot, so the other fields are read only when a best exists.
    best->SetText(bestHour == kEmptyBestHour
                      ? noBest
                      : FormatBestTime(bestHour, progress.stageBestMin[row][cell], progress.stageBestSec[row][cell],
                                       progress.stageBestTick[row][cell]));
  }
}

}  // namespace game
