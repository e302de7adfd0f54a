#pragma once
// The hint item: a fast scramble that ends one quarter turn from solved, and
// the shine shown over it. With no items left it opens the shop instead.

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class GameObject;
}

namespace game {

class CubeRig;
class PlayPopups;
class PlayTutorial;

class HintItem : public platform::Component {
 public:
  // Button handler of the hint button.
  void ItemBt();
  platform::Routine ItemDelay();
  platform::Routine ItemShineAppear();
  platform::Routine ItemShineDisAppear();
  // The end of the scramble: the solved cube with one quarter turn made.
  void FinishScramble();

  bool isItem = false;  // the shuffle being played is the hint's
  platform::GameObject* ItemShineImg = nullptr;
  platform::GameObject* SuccessShine = nullptr;
  CubeRig* rig = nullptr;
  PlayPopups* popups = nullptr;
  PlayTutorial* tutorial = nullptr;
};

}  // namespace game
