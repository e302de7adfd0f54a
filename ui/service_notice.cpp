#include "ui/service_notice.h"

#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"
#include "text/localized_text.h"

namespace game {

void ServiceNotice::ShowServiceUnavailable(MissingService service) {
  if (messageText != nullptr) {
    if (auto* text = messageText->GetComponent<LocalizedText>()) {
      switch (service) {
        case MissingService::Store: text->SetKey(TextKey::PurchasesUnavailable); break;
        case MissingService::Adverts: text->SetKey(TextKey::AdvertsUnavailable); break;
        case MissingService::Link: text->SetKey(TextKey::LinkUnavailable); break;
      }
    }
  }
  SetShown(popup, true);
}

void ServiceNotice::CloseBt() {
  SoundManager::Play(engine(), sounds::kClick);
  SetShown(popup, false);
}

}  // namespace game
