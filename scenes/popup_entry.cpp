/*
 * Finds or adds the Popup on a root, then overwrites both its settings, so a repeat call with the
 * defaults clears them.
 */
#include "scenes/popup_entry.h"

#include "platform/game_object.h"

namespace game::ui {

platform::Popup* JoinPopupStack(platform::GameObject* root, std::function<void()> onBack,
                                platform::Button* mainButton) {
  auto* popup = root->GetComponent<platform::Popup>();
  if (popup == nullptr) popup = root->AddComponent<platform::Popup>();
  popup->onBack = std::move(onBack);
  popup->mainButton = mainButton;
  return popup;
}

}  // namespace game::ui
