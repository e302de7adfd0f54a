#pragma once
// The shop's three tabs and their buttons: showing one tab hides the other
// two and lights its own button. A tab or button a shop lacks is skipped.

#include <string>

namespace platform {
class GameObject;
}

namespace game {

class ShopTabs {
 public:
  enum class Tab { Gold, Item, Cube };

  platform::GameObject* Goldtap = nullptr;
  platform::GameObject* Itemtap = nullptr;
  platform::GameObject* Cubetap = nullptr;
  platform::GameObject* GoldtapBt = nullptr;
  platform::GameObject* ItemtapBt = nullptr;
  platform::GameObject* CubetapBt = nullptr;
  std::string goldTapBtOn, goldTapBtOff, itemTapBtOn, itemTapBtOff, cubeTapBtOn, cubeTapBtOff;

 protected:
  void ShowTab(Tab tab) const;
};

}  // namespace game
