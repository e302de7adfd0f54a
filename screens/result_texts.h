#pragma once
// The stage result's two labels, filled once when they first show: the stage
// number, and this game's time with the stage's best time.

#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace game {

class ResultObject;
class TimerText;

class ReseltStageText : public platform::Component {
 protected:
  void Start() override;
};

// On this game's time label; a clear that beats the stored best becomes the
// best and is saved at once.
class ResultTimeText : public platform::Component {
 public:
  TimerText* timer = nullptr;
  ResultObject* result = nullptr;            // a best only counts for a cleared stage
  platform::GameObject* BestTime = nullptr;  // the best time's label

 protected:
  void Start() override;
};

}  // namespace game
