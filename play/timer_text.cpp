/*
 * Adds each frame's time to one total of seconds and splits that into clock parts for the labels.
 * In classic style, Start seeds the total from the store, and Update writes the parts back on
 * every frame the clock runs. Until isStart is set, Update changes nothing.
 */
#include "play/timer_text.h"

#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "play/clock_text.h"
#include "play/play_mode.h"

namespace game {

void TimerText::Start() {
  timeText = gameObject()->GetComponent<platform::Label>();
  const hDataManager& store = hDataManager::getInstance(engine());
  if (!IsClassicStyle(store.gameStyle)) return;
  const ClockParts resumed{store.Simul_Hour, store.Simul_Min, store.Simul_Sec, store.Simul_Tick};
  // Update counts on from this total, so a resumed clock does not begin again at zero.
  _tick = JoinClock(resumed);
  _hour = resumed.hour;
  _min = resumed.min;
  _second = resumed.second;
  ShowLabels(resumed.hundredths);
}

void TimerText::Update() {
  if (!isStart) return;
  _tick += engine().time().deltaTime();
  // The parts are split anew from the total, so no carry from seconds to minutes is kept by hand.
  const ClockParts parts = SplitClock(_tick);
  _second = parts.second;
  _min = parts.min;
  _hour = parts.hour;
  hDataManager& store = hDataManager::getInstance(engine());
  if (IsClassicStyle(store.gameStyle)) {
    store.Simul_Hour = _hour;
    store.Simul_Min = _min;
    store.Simul_Sec = _second;
    store.Simul_Tick = parts.hundredths;
  }
  ShowLabels(parts.hundredths);
}

void TimerText::ShowLabels(int hundredths) {
  if (timeText != nullptr) timeText->SetText(FormatClock(_hour, _min, _second));
  if (_tickObject == nullptr) return;
  if (auto* label = _tickObject->GetComponent<platform::Label>()) label->SetText(FormatHundredths(hundredths));
}

std::string TimerText::ReturnTimeText() const {
  std::string text = timeText != nullptr ? timeText->text() : std::string{};
  if (_tickObject != nullptr) {
    if (const auto* label = _tickObject->GetComponent<platform::Label>()) text += label->text();
  }
  return text;
}

}  // namespace game
