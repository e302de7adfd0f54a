/*
 * Switches tabs by passing over all three on every call, so no record of the previous tab is
 * needed.
 */
#include "shop/shop_tabs.h"

#include "platform/button_picture.h"
#include "platform/shown.h"

namespace game {
namespace {

// Contents and button picture change together, so a lit button matches the tab on view.
void ShowOne(platform::GameObject* contents, platform::GameObject* button, const std::string& picture, bool shown) {
  platform::SetShown(contents, shown);
  platform::SetSprite(button, picture);
}

}  // namespace

void ShopTabs::ShowTab(Tab tab) const {
  ShowOne(Goldtap, GoldtapBt, tab == Tab::Gold ? goldTapBtOn : goldTapBtOff, tab == Tab::Gold);
  ShowOne(Itemtap, ItemtapBt, tab == Tab::Item ? itemTapBtOn : itemTapBtOff, tab == Tab::Item);
  ShowOne(Cubetap, CubetapBt, tab == Tab::Cube ? cubeTapBtOn : cubeTapBtOff, tab == Tab::Cube);
}

}  // namespace game
