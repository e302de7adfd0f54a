#pragma once
// The popups over the play screen in one ordered table: the back key closes
// the first one that shows, and while any shows the gestures hold still.

#include "platform/component.h"
#include "play/play_screen_actions.h"

namespace platform {
class GameObject;
}

namespace game {

enum class InputHold {
  None,
  Hold,          // gestures wait
  HoldAndLetGo,  // gestures wait and the lit layers go dark
};

class PlayPopups : public platform::Component {
 public:
  // The back key: closes the first popup of the table that shows, or pauses.
  void HandleBackKey();
  InputHold Hold() const;

  platform::GameObject* PauseObject = nullptr;
  platform::GameObject* _ExitPopup = nullptr;
  platform::GameObject* _RetryPopup = nullptr;
  platform::GameObject* _pauseBt = nullptr;
  platform::GameObject* shopObject = nullptr;
  platform::GameObject* goldBuyObject = nullptr;
  platform::GameObject* _goldBuyPopup = nullptr;
  platform::GameObject* _itemBuyPopup = nullptr;
  platform::GameObject* ResultObject = nullptr;
  platform::GameObject* ResultPopup = nullptr;
  platform::GameObject* _ReviewObject = nullptr;
  platform::GameObject* ContinuePopup = nullptr;
  platform::GameObject* GoldLackObject = nullptr;  // over the continue offer
  platform::GameObject* _helpManager = nullptr;    // a help popup shows while a child of it is active
  platform::GameObject* _SimulCubeTypeObject = nullptr;
  platform::GameObject* noticePopup = nullptr;  // no store or adverts in this version: over everything
  PlayScreenActions screens;
};

}  // namespace game
