#pragma once
// What the play screen asks of the screens built by later work: the pause,
// the shop's item tab, the versus result and the help pages. The screens fill
// these in when the in-game scene wires them; an unset action does nothing,
// so the play screen runs before those screens exist.

#include <functional>

namespace game {

struct PlayScreenActions {
  std::function<void()> PauseBtClick;              // the pause button's handler
  std::function<void()> ShopItemTapSet;            // switches the shop to its item tab
  std::function<void(int result)> SetResultPopup;  // versus result: 0 won, 1 lost, 2 draw
  std::function<void()> ForfeitRace;               // leaving a versus race before its outcome: a loss
  std::function<void()> HelpBt;                    // opens the help of the current size
};

}  // namespace game
