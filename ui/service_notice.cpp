#include "ui/service_notice.h"

#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"
#include "text/localized_text.h"

namespace game {

void ServiceNotice::ShowNotice(TextKey words) {
  if (messageText != nullptr) {
    if (auto* text = messageText->GetComponent<LocalizedText>()) text->SetKey(words);
  }
  SetShown(popup, true);
}

void ServiceNotice::CloseBt() {
  SoundManager::Play(engine(), sounds::kClick);
  SetShown(popup, false);
}

}  // namespace game
