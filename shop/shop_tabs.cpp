/*
 * Applies a choice to all three tabs on every call, so no earlier choice has to be remembered.
 */
#include "shop/shop_tabs.h"

#include "platform/game_object.h"
#include "platform/ui.h"

namespace game {
namespace {

void ShowOne(platform::GameObject* contents, platform::GameObject* button, const std::string& picture, bool shown) {
  // Contents and button are checked separately, so a tab with only one of them still has that one
  // updated.
  if (contents != nullptr) contents->SetActive(shown);
  if (button == nullptr) return;
  if (auto* image = button->GetComponent<platform::Image>()) image->sprite = picture;
}

}  // namespace

void ShopTabs::ShowTab(Tab tab) const {
  ShowOne(Goldtap, GoldtapBt, tab == Tab::Gold ? goldTapBtOn : goldTapBtOff, tab == Tab::Gold);
  ShowOne(Itemtap, ItemtapBt, tab == Tab::Item ? itemTapBtOn : itemTapBtOff, tab == Tab::Item);
  ShowOne(Cubetap, CubetapBt, tab == Tab::Cube ? cubeTapBtOn : cubeTapBtOff, tab == Tab::Cube);
}

}  // namespace game
