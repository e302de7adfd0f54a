/*
 * Opens the shop from a menu button, setting the gold tab before the shop object is shown.
 */
#include "shop/shop_bt.h"

#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"

namespace game {

void ShopBt::ShopBtClick() {
  SoundManager::Play(engine(), sounds::kClick);
  ShopGoldTapSet();
  SetShown(ShopObject, true);
}

void ShopBt::ShopClose() { SetShown(ShopObject, false); }

}  // namespace game
