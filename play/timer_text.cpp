/*
 * Adds each frame's delta time to one running count of seconds, splits the sum into clock parts
 * and shows them on two labels. Start has to run first: it finds the time label and, in classic
 * style, rebuilds the count from the stored time that Update keeps current.
 */
#include "play/timer_text.h"

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "platform/engine.h"
#include "play/clock_text.h"
#include "play/play_mode.h"

namespace game {

void TimerText::Start() {
  timeText = gameObject()->GetComponent<platform::Label>();
  const GameInPlay& game = CurrentGame(engine());
  if (!IsClassicStyle(game.style)) return;
  const ClockParts resumed{game.elapsed.hour, game.elapsed.min, game.elapsed.sec, game.elapsed.tick};
  // Joined back into seconds, because Update adds to _tick and derives the other fields from it.
  _tick = JoinClock(resumed);
  _hour = resumed.hour;
  _min = resumed.min;
  _second = resumed.second;
  ShowLabels(resumed.hundredths);
}

void TimerText::Update() {
  if (!isStart) return;
  _tick += engine().time().deltaTime();
  const ClockParts parts = SplitClock(_tick);
  _second = parts.second;
  _min = parts.min;
  _hour = parts.hour;
  GameInPlay& game = CurrentGame(engine());
  if (IsClassicStyle(game.style)) game.elapsed = {_hour, _min, _second, parts.hundredths};
  ShowLabels(parts.hundredths);
}

void TimerText::ShowLabels(int hundredths) {
  if (timeText != nullptr) timeText->SetText(FormatClock(_hour, _min, _second));
  if (_tickObject == nullptr) return;
  if (auto* label = _tickObject->GetComponent<platform::Label>()) label->SetText(FormatHundredths(hundredths));
}

std::string TimerText::ReturnTimeText() const {
  // Reads back what the labels show, not _tick; an absent label adds nothing.
  std::string text = timeText != nullptr ? timeText->text() : std::string{};
  if (_tickObject != nullptr) {
    if (const auto* label = _tickObject->GetComponent<platform::Label>()) text += label->text();
  }
  return text;
}

}  // namespace game
