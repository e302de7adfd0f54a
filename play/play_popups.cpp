#include "play/play_popups.h"

#include <algorithm>
#include <array>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "platform/game_object.h"
#include "platform/shown.h"

namespace game {
namespace {

bool AnyChildShowing(const platform::GameObject* object) {
  if (!Showing(object)) return false;
  return std::any_of(object->children().begin(), object->children().end(),
                     [](const platform::GameObject* child) { return child->activeSelf(); });
}

void Run(const std::function<void()>& action) {
  if (action) action();
}

struct PopupRow {
  bool (*showing)(const PlayPopups&);
  std::function<void()> PlayScreenActions::*close;  // what the back key does
  InputHold hold;
};

// In the back key's order: the first row that shows is the one it closes.
const std::array<PopupRow, 13> kPopups{{
    {[](const PlayPopups& p) { return Showing(p.noticePopup); }, &PlayScreenActions::NoticeClose, InputHold::Hold},
    {[](const PlayPopups& p) { return Showing(p.PauseObject) && Showing(p._ExitPopup); },
     &PlayScreenActions::ExitPopupNo, InputHold::Hold},
    {[](const PlayPopups& p) { return Showing(p.PauseObject) && Showing(p._RetryPopup); },
     &PlayScreenActions::RetryPopupNo, InputHold::Hold},
    {[](const PlayPopups& p) { return Showing(p.PauseObject); }, &PlayScreenActions::ContinueBt, InputHold::Hold},
    {[](const PlayPopups& p) { return Showing(p.shopObject); }, &PlayScreenActions::ShopClose, InputHold::Hold},
    {[](const PlayPopups& p) { return Showing(p.goldBuyObject) && Showing(p._goldBuyPopup); },
     &PlayScreenActions::goldBuyCloseBt, InputHold::Hold},
    {[](const PlayPopups& p) { return Showing(p.goldBuyObject) && Showing(p._itemBuyPopup); },
     &PlayScreenActions::CloseBt, InputHold::Hold},
    {[](const PlayPopups& p) { return Showing(p.ResultObject) && Showing(p.GoldLackObject); },
     &PlayScreenActions::GoldLackNoBt, InputHold::HoldAndLetGo},
    {[](const PlayPopups& p) { return Showing(p.ResultObject) && Showing(p._ReviewObject); },
     &PlayScreenActions::ReviewNoBt, InputHold::HoldAndLetGo},
    {[](const PlayPopups& p) { return Showing(p.ResultObject) && Showing(p.ContinuePopup); },
     &PlayScreenActions::ContinuePopupClose, InputHold::HoldAndLetGo},
    {[](const PlayPopups& p) { return Showing(p.ResultObject); }, &PlayScreenActions::GoMainBt,
     InputHold::HoldAndLetGo},
    {[](const PlayPopups& p) { return AnyChildShowing(p._helpManager); }, &PlayScreenActions::ErasePopup,
     InputHold::Hold},
    {[](const PlayPopups& p) { return Showing(p._SimulCubeTypeObject); }, &PlayScreenActions::PopupClose,
     InputHold::Hold},
}};

}  // namespace

void PlayPopups::HandleBackKey() {
  for (const PopupRow& row : kPopups) {
    if (row.showing(*this)) {
      Run(screens.*row.close);
      return;
    }
  }
  if (CurrentGame(engine()).style != eGameStyle_Multi) Run(screens.PauseBtClick);
}

InputHold PlayPopups::Hold() const {
  InputHold hold = InputHold::None;
  for (const PopupRow& row : kPopups) {
    if (!row.showing(*this)) continue;
    if (row.hold == InputHold::Hold) return InputHold::Hold;
    hold = row.hold;
  }
  return hold;
}

}  // namespace game
