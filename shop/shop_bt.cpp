/*
 * Sets the gold tab before activating the shop object, and skips the activation when none is
 * assigned.
 */
#include "shop/shop_bt.h"

#include "platform/engine.h"
#include "shell/sound_manager.h"

namespace game {

void ShopBt::ShopBtClick() {
  SoundManager::Play(engine(), sounds::kClick);
  ShopGoldTapSet();
  if (ShopObject != nullptr) ShopObject->SetActive(true);
}

void ShopBt::ShopClose() {
  if (ShopObject != nullptr) ShopObject->SetActive(false);
}

}  // namespace game
