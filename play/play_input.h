#pragma once
// The play screen's frame: the gestures, unless a turn, a shuffle, a popup or
// the success effect holds them.

#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace game {

class CameraView;
class CubeRig;
class LayerHighlight;
class PlayPopups;
class SwipeGestures;

class PlayInput : public platform::Component {
 public:
  platform::GameObject* SuccessShine = nullptr;
  platform::GameObject* StartCountdown = nullptr;  // a versus race's: nothing turns before the race starts
  CubeRig* rig = nullptr;
  PlayPopups* popups = nullptr;
  SwipeGestures* swipes = nullptr;
  CameraView* view = nullptr;
  LayerHighlight* highlight = nullptr;

  // A popup, the success effect or the start countdown holds the cube, whatever the cube is doing.
  bool CubeInputHeld() const;

 protected:
  void Update() override;
};

}  // namespace game
