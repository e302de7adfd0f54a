/*
 * Switches between two layers of one popup, each setter hiding the other layer, so both never show
 * together after an answer.
 */
#include "shop/reward_popup.h"

#include <string>

#include "platform/engine.h"
#include "shop/shown_if_any.h"

namespace game {

void RewardPopup::OnEnable() {
  SetShownIfAny(RewardSuccessPopup, false);
  SetShownIfAny(RewardFailPopup, false);
}

void RewardPopup::Show(bool isSuccess, int value) {
  // Activation comes before the layer is chosen because OnEnable hides both layers and would
  // otherwise wipe out the choice.
  gameObject()->SetActive(true);
  if (isSuccess) {
    SetRewardSuccessPopup(value);
  } else {
    SetRewardFailPopup();
  }
}

void RewardPopup::SetRewardSuccessPopup(int value) {
  SetShownIfAny(RewardFailPopup, false);
  SetShownIfAny(RewardSuccessPopup, true);
  if (goldValueText == nullptr) return;
  if (auto* label = goldValueText->GetComponent<platform::Label>()) label->SetText(std::to_string(value));
}

void RewardPopup::SetRewardFailPopup() {
  SetShownIfAny(RewardFailPopup, true);
  SetShownIfAny(RewardSuccessPopup, false);
}

void RewardPopup::Close() { gameObject()->SetActive(false); }

}  // namespace game
