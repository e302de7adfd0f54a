/*
 * Shows the daily reward when the data manager says it is due, turns a shine behind it, and claims
 * the gold and hides the popup on OK.
 */
#include "menus/every_day_popup.h"

#include "data/h_data_manager.h"
#include "platform/engine.h"

namespace game {

void EveryDayPopup::ShowIfDue() {
  const platform::CalendarDate today = engine().system().LocalDate();
  if (!hDataManager::getInstance(engine()).IsDailyRewardDue(today)) return;
  gameObject()->SetActive(true);
}

void EveryDayPopup::OnEnable() {
  if (shineImg != nullptr) StartRoutine(TurnShine());
}

platform::Routine EveryDayPopup::TurnShine() {
  for (;;) {
    // At 10 degrees every 0.05 seconds, a full turn takes 36 steps, about 1.8 seconds. The loop
    // has no end of its own and needs shineImg, which OnEnable checks first.
    co_await platform::WaitRealSeconds{kShineStepSeconds};
    shineImg->SetLocalRotation(shineImg->localRotation() *
                               glm::angleAxis(glm::radians(kShineStepDegrees), platform::Vec3{0.0f, 0.0f, 1.0f}));
  }
}

void EveryDayPopup::OKBt() {
  // A second tap the same day (the popup closes on the first) pays nothing.
  hDataManager::getInstance(engine()).ClaimDailyReward(engine().system().LocalDate(), kRewardGold);
  gameObject()->SetActive(false);
}

}  // namespace game
