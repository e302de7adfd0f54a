/*
 * Sells hints for gold and switches between two layers, the hint offer and the gold offer.
 * Enabling the popup returns it to the hint offer, and HintBuyBt moves to the gold offer when the
 * balance is short. Buying gold only sends a purchase message; no gold is added here.
 */
#include "shop/gold_buy_popup.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "shell/sound_manager.h"
#include "shop/shown_if_any.h"

namespace game {

void GoldBuyPopup::OnEnable() {
  SetShownIfAny(itemBuyPopup, true);
  SetShownIfAny(goldBuyPopup, false);
}

void GoldBuyPopup::Start() {
  const hDataManager& store = hDataManager::getInstance(engine());
  // With no price in the list, the label keeps its existing text.
  if (store.sInappList.empty() || priceText == nullptr) return;
  if (auto* label = priceText->GetComponent<platform::Label>()) label->SetText(store.sInappList.front());
}

void GoldBuyPopup::HintBuyBt() {
  SoundManager::Play(engine(), sounds::kClick);
  hDataManager& store = hDataManager::getInstance(engine());
  // Exactly 300 gold is enough and leaves 0.
  if (store.iGold < kHintPrice) {
    SetShownIfAny(itemBuyPopup, false);
    SetShownIfAny(goldBuyPopup, true);
    return;
  }
  store.iGold -= kHintPrice;
  store.iHintItem += 1;
  store.SaveData();
}

void GoldBuyPopup::Buy300GoldBt() {
  SoundManager::Play(engine(), sounds::kClick);
  hNetworkMessage::getInstance(engine()).JniMessage(MSG_PURCHASE, kGoldPack300);
}

void GoldBuyPopup::goldBuyCloseBt() {
  SetShownIfAny(goldBuyPopup, false);
  SetShownIfAny(itemBuyPopup, true);
}

void GoldBuyPopup::CloseBt() { SetShownIfAny(gameObject(), false); }

}  // namespace game
