/*
 * Turns the player's tap into a value of iReviewCount, saves it and hides the popup.
 */
#include "shop/review_popup.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "shell/sound_manager.h"

namespace game {

void ReviewPopup::ReviewYesBt() {
  SoundManager::Play(engine(), sounds::kClick);
  hDataManager& store = hDataManager::getInstance(engine());
  store.iReviewCount = kAccepted;
  hNetworkMessage::getInstance(engine()).JniMessage(MSG_REVIEW, 0);
  store.SaveData();
  gameObject()->SetActive(false);
}

void ReviewPopup::ReviewNoBt() {
  SoundManager::Play(engine(), sounds::kClick);
  hDataManager& store = hDataManager::getInstance(engine());
  // A first no at a count of 3 stores 15000; that is above 9999, so a second no stores 20000.
  store.iReviewCount = store.iReviewCount > 9999 ? kDeclinedTwice : kDeclinedOnce;
  store.SaveData();
  gameObject()->SetActive(false);
}

}  // namespace game
