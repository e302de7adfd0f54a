#pragma once
// A shop button of a menu: opens the shop on its gold tab. Its tab setters
// switch tabs silently, without the shop's versus and skin steps.

#include "platform/component.h"
#include "shop/shop_tabs.h"

namespace game {

class ShopBt : public platform::Component, public ShopTabs {
 public:
  void ShopBtClick();
  void ShopGoldTapSet() const { ShowTab(Tab::Gold); }
  void ShopItemTapSet() const { ShowTab(Tab::Item); }
  void ShopCubeTapSet() const { ShowTab(Tab::Cube); }
  void ShopClose();

  platform::GameObject* ShopObject = nullptr;
};

}  // namespace game
