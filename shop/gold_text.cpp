/*
 * Polls the stored gold each frame and rewrites the label only when the number has changed.
 */
#include "shop/gold_text.h"

#include <string>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"

namespace game {

void GoldText::Start() {
  beforeGold = hDataManager::getInstance(engine()).iGold;
  Show();
}

void GoldText::Update() {
  hDataManager& store = hDataManager::getInstance(engine());
  if (store.iGold != beforeGold) {
    beforeGold = store.iGold;
    Show();
  }
  // Raising iMaxGold before the message makes this test return on later frames, and spending gold
  // never lowers the maximum.
  if (store.iMaxGold >= beforeGold) return;
  store.iMaxGold = beforeGold;
  hNetworkMessage::getInstance(engine()).JniMessage(MSG_LEADERBOARD_GOLD_RANK, store.iMaxGold);
  store.SaveData();
}

void GoldText::Show() {
  if (text == nullptr) return;
  if (auto* label = text->GetComponent<platform::Label>()) label->SetText(std::to_string(beforeGold));
}

}  // namespace game
