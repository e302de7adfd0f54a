#include "shop/service_notice.h"

#include "platform/engine.h"
#include "shell/sound_manager.h"
#include "shop/shown_if_any.h"

namespace game {

void ServiceNotice::ShowServiceUnavailable(bool isStore) {
  if (messageText != nullptr) {
    if (auto* label = messageText->GetComponent<platform::Label>()) {
      label->SetText(isStore ? kNoStoreText : kNoAdvertsText);
    }
  }
  SetShownIfAny(popup, true);
}

void ServiceNotice::CloseBt() {
  SoundManager::Play(engine(), sounds::kClick);
  SetShownIfAny(popup, false);
}

}  // namespace game
