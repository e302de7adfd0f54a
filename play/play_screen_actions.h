#pragma once
// What the play screen asks of the screens built by later work: the pause
// popup, the shop, the result screen and the classic size popup. The screens
// fill these in when the in-game scene wires them; an unset action does
// nothing, so the play screen runs before those screens exist.

#include <functional>

namespace game {

struct PlayScreenActions {
  // Pause (the pause button's handlers).
  std::function<void()> PauseBtClick;
  std::function<void()> ContinueBt;
  std::function<void()> ExitPopupNo;
  std::function<void()> RetryPopupNo;
  // Shop and gold purchase.
  std::function<void()> ShopClose;
  std::function<void()> ShopItemTapSet;  // switches the shop to its item tab
  std::function<void()> goldBuyCloseBt;
  std::function<void()> CloseBt;      // the gold purchase object's item popup
  std::function<void()> NoticeClose;  // the not-available notice
  // Result screen.
  std::function<void()> ReviewNoBt;
  std::function<void()> ContinuePopupClose;
  std::function<void()> GoldLackNoBt;
  std::function<void()> GoMainBt;
  std::function<void(int result)> SetResultPopup;  // versus result: 0 won, 1 lost, 2 draw
  // Help pages and the classic cube-size popup.
  std::function<void()> ErasePopup;
  std::function<void()> PopupClose;
  std::function<void()> HelpBt;  // opens the help of the current size
};

}  // namespace game
