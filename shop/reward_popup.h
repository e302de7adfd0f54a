#pragma once
// The free-gold answer: a success layer with the amount, or a failure layer.

#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace game {

class RewardPopup : public platform::Component {
 public:
  void SetRewardSuccessPopup(int value);
  void SetRewardFailPopup();
  void Close();

  platform::GameObject* RewardSuccessPopup = nullptr;
  platform::GameObject* RewardFailPopup = nullptr;
  platform::GameObject* goldValueText = nullptr;

 protected:
  void OnEnable() override;
};

}  // namespace game
