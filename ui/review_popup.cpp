#include "ui/review_popup.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/engine.h"
#include "sound/sound_manager.h"

namespace game {

void ReviewPopup::ReviewYesBt() {
  SoundManager::Play(engine(), sounds::kClick);
  gameObject()->SetActive(false);
  // The prompt is built only where the game can be rated; a review that cannot be written is never recorded.
  if (!CurrentSession(engine()).Has(NativeService::Rating)) {
    engine().log().Warning("review", "no rating service: the answer is not recorded");
    return;
  }
  hDataManager::getInstance(engine()).AcceptReview();
  hNetworkMessage::getInstance(engine()).JniMessage(MSG_REVIEW, 0);
}

void ReviewPopup::ReviewNoBt() {
  SoundManager::Play(engine(), sounds::kClick);
  hDataManager::getInstance(engine()).DeclineReview();
  gameObject()->SetActive(false);
}

}  // namespace game
