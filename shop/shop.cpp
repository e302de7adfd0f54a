/*
 * Runs the shop's three tabs and its purchases. Enabling picks the first tab, and Start fills in
 * what depends on the store and its prices. Gold packs are only requested through the bridge here,
 * while hints and skins are bought at once through hDataManager, whose answer decides between a
 * sound, a redraw and NotEnoughGold. A match changes several steps, so they ask InVersus first.
 */
#include "shop/shop.h"

#include <cstddef>
#include <string>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "bridge/player_notice.h"
#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "data/session.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"

namespace game {
namespace {

// Runs parallel to kItemPrices: the two arrays must keep the same length and order.
constexpr std::array<int, 6> kItemHints{1, 3, 5, 11, 17, 35};

}  // namespace

// A price of 1000 is found at index 2 and gives 5 hints.
int Shop::HintsForPrice(int price) {
  for (std::size_t i = 0; i < kItemPrices.size(); ++i) {
    if (kItemPrices[i] == price) return kItemHints[i];
  }
  return 1;
}

bool Shop::InVersus() { return CurrentGame(engine()).style == eGameStyle_Multi; }

void Shop::OnEnable() {
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine());
  bridge.JniMessage(MSG_HIDEBANDAD, 0);
  bridge.JniMessage(MSG_HIDEMIDAD, 0);
  // Without a store the gold tab only says so: the shop opens on its hints.
  if (CurrentSession(engine()).Has(NativeService::Store)) {
    ShopGoldTapSet();
  } else {
    ShopItemTapSet();
  }
  // The tab is chosen before this test, so a match overrides the gold tab that a store would have
  // opened.
  if (!InVersus()) return;
  // No money purchase can start during a match.
  ShopItemTapSet();
  SetShown(GoldtapBt, false);
}

void Shop::Start() {
  const bool store = CurrentSession(engine()).Has(NativeService::Store);
  for (platform::GameObject* pack : GoldPacks) SetShown(pack, store);
  SetShown(NoStoreText, !store);
  const std::vector<std::string>& prices = CurrentSession(engine()).goldPackPrices;
  const std::array<platform::GameObject*, 6> labels{Buy30Text,  Buy50Text,  Buy110Text,
                                                    Buy360Text, Buy650Text, Buy1500Text};
  // Stops at the shorter of the two lists, so a short price list leaves the remaining labels with
  // their own text.
  for (std::size_t i = 0; i < labels.size() && i < prices.size(); ++i) {
    if (labels[i] == nullptr) continue;
    if (auto* label = labels[i]->GetComponent<platform::Label>()) label->SetText(prices[i]);
  }
}

void Shop::ShopGoldTapSet() {
  SoundManager::Play(engine(), sounds::kClick);
  ShowTab(Tab::Gold);
}

// During a match this also turns off the packs the player cannot pay for. With 1500 gold the packs
// at 200, 600 and 1000 stay as they are, and those at 2000, 3000 and 6000 are disabled.
void Shop::ShopItemTapSet() {
  SoundManager::Play(engine(), sounds::kClick);
  ShowTab(Tab::Item);
  if (!InVersus()) return;
  const int gold = ProgressOf(engine()).iGold;
  for (std::size_t i = 0; i < ItemBuyButtons.size(); ++i) {
    if (ItemBuyButtons[i] == nullptr || gold >= kItemPrices[i]) continue;
    if (auto* button = ItemBuyButtons[i]->GetComponent<platform::Button>()) button->SetInteractable(false);
  }
}

void Shop::ShopCubeTapSet() {
  SoundManager::Play(engine(), sounds::kClick);
  ShowTab(Tab::Cube);
  RefreshSkinButtons();
}

void Shop::ShopClose() {
  SoundManager::Play(engine(), sounds::kClick);
  if (!InVersus()) hNetworkMessage::getInstance(engine()).JniMessage(MSG_SHOWBANDAD, 0);
  SetShown(ShopObject, false);
}

void Shop::BuyInappBt(int kind) {
  SoundManager::Play(engine(), sounds::kClick);
  hNetworkMessage::getInstance(engine()).JniMessage(MSG_PURCHASE, kind);
}

void Shop::NotEnoughGold() {
  if (CurrentSession(engine()).Has(NativeService::Store)) return ShopGoldTapSet();
  SoundManager::Play(engine(), sounds::kClick);
  ShowNotice(engine(), TextKey::GoldLackEarn, TextKey::NotEnoughGold);
}

void Shop::BuyItem(int price) {
  // The purchase sound comes only after BuyHints succeeds; a refusal makes its own click in
  // NotEnoughGold.
  if (!hDataManager::getInstance(engine()).BuyHints(price, HintsForPrice(price))) return NotEnoughGold();
  SoundManager::Play(engine(), sounds::kPurchase);
}

void Shop::BuyCubesBt(int kind) {
  const hDataManager::SkinChoice choice = hDataManager::getInstance(engine()).ChooseSkin(kind, kSkinPrice);
  // An unknown skin changes nothing, so neither a sound nor a redraw follows.
  if (choice == hDataManager::SkinChoice::kNoSuchSkin) return;
  if (choice == hDataManager::SkinChoice::kNotEnoughGold) NotEnoughGold();
  RefreshSkinButtons();
}

void Shop::RefreshSkinButtons() {
  const std::array<int, kSkinCount>& skins = ProgressOf(engine()).iCubeTexture;
  for (std::size_t i = 0; i < CubeButtons.size() && i < skins.size(); ++i) {
    const int state = skins[i];
    // An unknown state leaves the button with its present face and price.
    if (state != kSkinInUse && state != kSkinOwned && state != kSkinNotOwned) continue;
    if (CubeButtons[i] != nullptr) {
      if (auto* image = CubeButtons[i]->GetComponent<platform::Image>()) {
        image->sprite = state == kSkinInUse ? CubeBuyBt1 : state == kSkinOwned ? CubeBuyBt2 : CubeBuyBt3;
      }
    }
    // The price list may be shorter than the button list, so it has its own bound.
    if (i < CubeButtonsText.size()) SetShown(CubeButtonsText[i], state == kSkinNotOwned);
  }
}

}  // namespace game
