/*
 * Shows the answer to a free-gold request as one of two layers. OnEnable hides both layers, so
 * Show activates the popup first and picks the layer afterwards.
 */
#include "ui/reward_popup.h"

#include <string>

#include "platform/engine.h"
#include "platform/shown.h"

namespace game {

void RewardPopup::OnEnable() {
  SetShown(RewardSuccessPopup, false);
  SetShown(RewardFailPopup, false);
}

void RewardPopup::Show(bool isSuccess, int value) {
  gameObject()->SetActive(true);
  if (isSuccess) {
    SetRewardSuccessPopup(value);
  } else {
    SetRewardFailPopup();
  }
}

void RewardPopup::SetRewardSuccessPopup(int value) {
  SetShown(RewardFailPopup, false);
  SetShown(RewardSuccessPopup, true);
  // The amount is optional: without the text object or its label the success layer still shows.
  if (goldValueText == nullptr) return;
  if (auto* label = goldValueText->GetComponent<platform::Label>()) label->SetText(std::to_string(value));
}

void RewardPopup::SetRewardFailPopup() {
  SetShown(RewardFailPopup, true);
  SetShown(RewardSuccessPopup, false);
}

void RewardPopup::Close() { gameObject()->SetActive(false); }

}  // namespace game
