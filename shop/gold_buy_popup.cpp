/*
 * Moves the player between two layers, the hint purchase and the gold pack offer; each switch
 * shows one and hides the other. Every enabling starts again at the hint layer, whatever was open
 * before.
 */
#include "shop/gold_buy_popup.h"

#include <string>
#include <vector>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "bridge/player_notice.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"

namespace game {

void GoldBuyPopup::OnEnable() {
  SetShown(itemBuyPopup, true);
  SetShown(goldBuyPopup, false);
}

// The first price belongs to pack 0, the kind that kGoldPack300 sends; with no prices the label
// keeps the text it has.
void GoldBuyPopup::Start() {
  const std::vector<std::string>& prices = CurrentSession(engine()).goldPackPrices;
  if (prices.empty() || priceText == nullptr) return;
  if (auto* label = priceText->GetComponent<platform::Label>()) label->SetText(prices.front());
}

void GoldBuyPopup::HintBuyBt() {
  SoundManager::Play(engine(), sounds::kClick);
  // A purchase that goes through ends here with the layers unchanged; the steps below handle only
  // a refusal.
  if (hDataManager::getInstance(engine()).BuyHints(kHintPrice, 1)) return;
  // Where no gold can be bought, how to earn it.
  if (!CurrentSession(engine()).Has(NativeService::Store))
    return ShowNotice(engine(), TextKey::GoldLackEarn, TextKey::NotEnoughGold);
  SetShown(itemBuyPopup, false);
  SetShown(goldBuyPopup, true);
}

void GoldBuyPopup::Buy300GoldBt() {
  SoundManager::Play(engine(), sounds::kClick);
  hNetworkMessage::getInstance(engine()).JniMessage(MSG_PURCHASE, kGoldPack300);
}

void GoldBuyPopup::goldBuyCloseBt() {
  SetShown(goldBuyPopup, false);
  SetShown(itemBuyPopup, true);
}

void GoldBuyPopup::CloseBt() { SetShown(gameObject(), false); }

}  // namespace game
