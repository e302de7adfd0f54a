#include "shop/service_notice.h"

#include "platform/engine.h"
#include "shell/sound_manager.h"
#include "shop/shown_if_any.h"

namespace game {

void ServiceNotice::ShowServiceUnavailable(MissingService service) {
  if (messageText != nullptr) {
    if (auto* label = messageText->GetComponent<platform::Label>()) {
      switch (service) {
        case MissingService::Store: label->SetText(kNoStoreText); break;
        case MissingService::Adverts: label->SetText(kNoAdvertsText); break;
        case MissingService::Link: label->SetText(kNoLinkText); break;
      }
    }
  }
  SetShownIfAny(popup, true);
}

void ServiceNotice::CloseBt() {
  SoundManager::Play(engine(), sounds::kClick);
  SetShownIfAny(popup, false);
}

}  // namespace game
