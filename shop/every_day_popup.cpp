/*
 * Pays a daily reward by comparing today's local date with the one in the save data. ShowIfDue
 * opens the popup, enabling it starts the turning shine, and OKBt pays and closes it. Both ends
 * use IsDue, so the date is checked again at payment.
 */
#include "shop/every_day_popup.h"

#include <climits>

#include "data/h_data_manager.h"
#include "platform/engine.h"

namespace game {

bool EveryDayPopup::IsDue(const hDataManager& store, platform::CalendarDate today) {
  const platform::CalendarDate recorded{store.iRecentJoinYear, store.iRecentJoinMonth, store.iRecentJoinDay};
  return today > recorded;
}

void EveryDayPopup::ShowIfDue() {
  const platform::CalendarDate today = engine().system().LocalDate();
  if (!IsDue(hDataManager::getInstance(engine()), today)) return;
  gameObject()->SetActive(true);
}

void EveryDayPopup::OnEnable() {
  if (shineImg != nullptr) StartRoutine(TurnShine());
}

platform::Routine EveryDayPopup::TurnShine() {
  for (;;) {
    // Steps of -10 degrees every 0.05 seconds make a full turn in 36 steps, about 1.8 seconds.
    co_await platform::WaitRealSeconds{kShineStepSeconds};
    shineImg->SetLocalRotation(shineImg->localRotation() *
                               glm::angleAxis(glm::radians(kShineStepDegrees), platform::Vec3{0.0f, 0.0f, 1.0f}));
  }
}

void EveryDayPopup::OKBt() {
  hDataManager& store = hDataManager::getInstance(engine());
  // A second tap the same day (the popup closes on the first) pays nothing.
  const platform::CalendarDate today = engine().system().LocalDate();
  if (IsDue(store, today)) {
    // Compares before adding, because a signed overflow is undefined; gold stops at INT_MAX.
    store.iGold = store.iGold > INT_MAX - kRewardGold ? INT_MAX : store.iGold + kRewardGold;
    store.iRecentJoinYear = today.year;
    store.iRecentJoinMonth = today.month;
    store.iRecentJoinDay = today.day;
    // Gold and date go into the same save, after both have changed.
    store.SaveData();
  }
  gameObject()->SetActive(false);
}

}  // namespace game
