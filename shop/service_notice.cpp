/*
 * Opens a popup with a localized message about either purchases or adverts and closes it with a
 * click sound; without a message label the popup still opens.
 */
#include "shop/service_notice.h"

#include "platform/engine.h"
#include "shell/sound_manager.h"
#include "shop/shown_if_any.h"
#include "text/localized_text.h"

namespace game {

void ServiceNotice::ShowServiceUnavailable(bool isStore) {
  if (messageText != nullptr) {
    if (auto* text = messageText->GetComponent<LocalizedText>()) {
      text->SetKey(isStore ? TextKey::PurchasesUnavailable : TextKey::AdvertsUnavailable);
    }
  }
  SetShownIfAny(popup, true);
}

void ServiceNotice::CloseBt() {
  SoundManager::Play(engine(), sounds::kClick);
  SetShownIfAny(popup, false);
}

}  // namespace game
