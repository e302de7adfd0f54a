#include "versus/multi_progress.h"

#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"

namespace game {
namespace {

constexpr int kDraw = 2;
constexpr int kWarningSteps = 10;  // the last second
constexpr platform::Vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr platform::Vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};

}  // namespace

void MultiProgress::Start() {
  isEnd = false;
  if (YellowGage != nullptr) SetShown(YellowGage->gameObject(), true);
  if (RedGage != nullptr) SetShown(RedGage->gameObject(), false);
  SetFill(1.0f);
  startRealtime_ = engine().time().realtimeSinceStartup();
}

void MultiProgress::Update() {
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
    if (stepsLeft_ <= kWarningSteps && !iswarnning) {
      iswarnning = true;
      if (RedGage != nullptr) SetShown(RedGage->gameObject(), true);
      StartRoutine(Blink());
    }
    return true;
  }
  SoundManager::Play(engine(), sounds::kTimeUp);
  SetShown(ResultObject, true);
  if (SetResultPopup) SetResultPopup(kDraw);
  if (StopAI) StopAI();
  return false;
}

platform::Routine MultiProgress::Blink() {
  bool one = true;
  while (!stopped_) {
    // BlinkOne shows the yellow bar, BlinkTwo the red one.
    if (YellowGage != nullptr) YellowGage->color = one ? kWhite : kClear;
    if (RedGage != nullptr) RedGage->color = one ? kClear : kWhite;
    one = !one;
    co_await platform::WaitRealSeconds{kStepSeconds};
  }
}

void MultiProgress::SetFill(float amount) {
  if (YellowGage != nullptr) YellowGage->fillAmount = amount;
  if (RedGage != nullptr) RedGage->fillAmount = amount;
}

}  // namespace game
