/*
 * Turns the real time since Begin into a number of due steps, which Update works off one by one;
 * the bar, the number and the end of the race all follow from stepsLeft_. Nothing moves before
 * Begin has set the start moment. Step lowers the count, switches to the warning look and at last
 * reports the draw; its false return sets stopped_, which also ends the Pulse routine.
 */
#include "versus/multi_progress.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "platform/engine.h"
#include "platform/shown.h"
#include "platform/theme.h"
#include "sound/sound_manager.h"

namespace game {
namespace {

constexpr int kDraw = 2;
constexpr int kStepsPerSecond = 10;
constexpr double kPulseStepSeconds = 0.04;
// The track's pulse runs between these two reds; the number beside it is red too.
constexpr platform::Vec4 kPulseDim = platform::theme::Rgb(0x7A1A1E, 0.9f);
constexpr platform::Vec4 kPulseBright = platform::theme::Rgb(0xFF4146, 0.9f);

}  // namespace

void MultiProgress::Start() {
  isEnd = false;
  if (YellowGage != nullptr) SetShown(YellowGage->gameObject(), true);
  if (RedGage != nullptr) SetShown(RedGage->gameObject(), false);
  SetFill(1.0f);
  ShowTimeLeft();
}

void MultiProgress::Begin() {
  running_ = true;
  startRealtime_ = engine().time().realtimeSinceStartup();
}

void MultiProgress::Update() {
  if (!running_) return;
  // Counted from the start time, not added up per frame: 2.35 s after Begin due is 23, so a frame
  // that finds stepsTaken_ at 20 runs three steps.
  const auto due = static_cast<long>((engine().time().realtimeSinceStartup() - startRealtime_) / kStepSeconds);
  while (!stopped_ && stepsTaken_ < due) {
    ++stepsTaken_;
    stopped_ = !Step();
  }
}

bool MultiProgress::Step() {
  if (Showing(ResultObject) || isEnd) return false;
  if (stepsLeft_ > 0) {
    --stepsLeft_;
    gage = static_cast<float>(stepsLeft_) * (kFull / static_cast<float>(kSteps));
    SetFill(gage / kFull);
    ShowTimeLeft();
    // iswarnning lets this run once; a second pass would start another Pulse on the same track.
    // SetFill gives both bars the same amount, so the swap keeps the level.
    if (stepsLeft_ <= kWarningSteps && !iswarnning) {
      iswarnning = true;
      if (RedGage != nullptr) SetShown(RedGage->gameObject(), true);
      if (YellowGage != nullptr) SetShown(YellowGage->gameObject(), false);
      if (TimeLeft != nullptr) TimeLeft->color = platform::theme::kDanger;
      StartRoutine(Pulse());
    }
    return true;
  }
  // The step that brings stepsLeft_ to 0 still returns true; the draw comes with the step after
  // it.
  SoundManager::Play(engine(), sounds::kTimeUp);
  SetShown(ResultObject, true);
  if (SetResultPopup) SetResultPopup(kDraw);
  if (StopAI) StopAI();
  return false;
}

platform::Routine MultiProgress::Pulse() {
  const double start = engine().time().realtimeSinceStartup();
  while (!stopped_ && Track != nullptr) {
    const double phase = (engine().time().realtimeSinceStartup() - start) / kPulseSeconds;
    // A raised cosine: 0 at the start, 1 after 0.4 s and 0 again after 0.8 s.
    const auto bright = static_cast<float>(0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * phase));
    Track->color = kPulseDim + (kPulseBright - kPulseDim) * bright;
    co_await platform::WaitRealSeconds{kPulseStepSeconds};
  }
}

void MultiProgress::SetFill(float amount) {
  if (YellowGage != nullptr) YellowGage->fillAmount = amount;
  if (RedGage != nullptr) RedGage->fillAmount = amount;
}

void MultiProgress::ShowTimeLeft() {
  // Whole seconds, rounded up: "0:01" until the very end.
  const int seconds = (stepsLeft_ + kStepsPerSecond - 1) / kStepsPerSecond;
  // The text changes once per ten steps: 3000 down to 2991 steps give 300 seconds, "5:00", and
  // 2990 gives "4:59".
  if (TimeLeft == nullptr || seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
  TimeLeft->SetText(text);
}

}  // namespace game
