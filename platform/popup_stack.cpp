/*
 * Sends the back key and Enter to the newest popup showing. Enabling a popup pushes it on the
 * engine's stack; disabling or destroying it takes it off, and a second removal finds nothing to
 * erase.
 */
#include "platform/popup_stack.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/ui.h"

namespace platform {

void Popup::Back() {
  if (onBack) {
    onBack();
  } else {
    gameObject()->SetActive(false);
  }
}

void Popup::PressMain() {
  if (mainButton != nullptr && mainButton->isActiveAndEnabled()) mainButton->Click();
}

void Popup::OnEnable() { engine().popups().Push(this); }

void Popup::OnDisable() { engine().popups().Remove(this); }

void Popup::OnDestroy() { engine().popups().Remove(this); }

bool PopupStack::Back() {
  if (Popup* popup = top()) {
    popup->Back();
  } else if (screenBack_) {
    screenBack_();
  } else {
    return false;
  }
  return true;
}

void PopupStack::Enter() {
  if (Popup* popup = top()) popup->PressMain();
}

void PopupStack::Push(Popup* popup) {
  // Removed first, so a popup pushed again is listed once and moves to the top.
  Remove(popup);
  popups_.push_back(popup);
}

void PopupStack::Remove(const Popup* popup) { std::erase(popups_, popup); }

}  // namespace platform
