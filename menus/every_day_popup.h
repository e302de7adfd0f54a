#pragma once
// The daily reward: 30 gold once per local calendar day. It is due only on a
// day after the recorded one, so a clock set back pays nothing until the
// recorded day has passed again.

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class GameObject;
}

namespace game {

class EveryDayPopup : public platform::Component {
 public:
  void OKBt();
  // Shows the popup when today is after the recorded day; what the menu calls.
  void ShowIfDue();

  platform::GameObject* shineImg = nullptr;  // turns behind the reward

  static constexpr int kRewardGold = 30;
  static constexpr double kShineStepSeconds = 0.05;
  static constexpr float kShineStepDegrees = -10.0f;

 protected:
  void OnEnable() override;

 private:
  platform::Routine TurnShine();
};

}  // namespace game
