#pragma once
// What the play screen knows of the popups over it. The back key and Enter go
// through the engine's popup stack (each popup's entry is made where the
// scene builds it); from that stack comes whether the gestures wait.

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
  // The back key with no popup shown: pause, except in a race.
  void ScreenBack();
  // Any popup shown holds the gestures, but the key map, read while playing;
  // the result and the popups on it also let the lit layers go.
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
  platform::GameObject* GoldLackObject = nullptr;  // in place of the continue offer
  platform::GameObject* _helpManager = nullptr;    // the help pages are its children
  platform::GameObject* _SimulCubeTypeObject = nullptr;
  platform::GameObject* noticePopup = nullptr;
  platform::GameObject* keyMap = nullptr;
  PlayScreenActions screens;

 protected:
  void Update() override;

 private:
  // The window lost the player's focus: pause as the pause button does, when
  // a game is under way (its pause button shows) with no popup over it; never
  // in a race, which does not pause.
  void FocusLost();
};

}  // namespace game
