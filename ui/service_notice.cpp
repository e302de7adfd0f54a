/*
 * Shows a popup with a title and a message given as text keys, and runs the caller's follow-up
 * once when it is closed.
 */
#include "ui/service_notice.h"

#include <utility>

#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"
#include "text/localized_text.h"

namespace game {

void ServiceNotice::ShowNotice(TextKey title, TextKey words, std::function<void()> afterClose) {
  afterClose_ = std::move(afterClose);
  for (const auto& [object, key] : {std::pair{titleText, title}, std::pair{messageText, words}}) {
    if (object == nullptr) continue;
    if (auto* text = object->GetComponent<LocalizedText>()) text->SetKey(key);
  }
  SetShown(popup, true);
}

void ServiceNotice::CloseBt() {
  SoundManager::Play(engine(), sounds::kClick);
  SetShown(popup, false);
  // The member is emptied before the call, so a follow-up may open another notice and store its
  // own.
  if (auto then = std::exchange(afterClose_, nullptr)) then();
}

}  // namespace game
