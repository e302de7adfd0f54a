#pragma once
// The free-gold answer: a success layer with the amount, or a failure layer.

#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace game {

class RewardPopup : public platform::Component {
 public:
  // Shows the popup with the layer of the native layer's answer.
  void Show(bool isSuccess, int value);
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
