#include "ui/review_popup.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "sound/sound_manager.h"

namespace game {

void ReviewPopup::ReviewYesBt() {
  SoundManager::Play(engine(), sounds::kClick);
  hDataManager::getInstance(engine()).AcceptReview();
  hNetworkMessage::getInstance(engine()).JniMessage(MSG_REVIEW, 0);
  gameObject()->SetActive(false);
}

void ReviewPopup::ReviewNoBt() {
  SoundManager::Play(engine(), sounds::kClick);
  hDataManager::getInstance(engine()).DeclineReview();
  gameObject()->SetActive(false);
}

}  // namespace game
