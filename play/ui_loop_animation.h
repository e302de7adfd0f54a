#pragma once
// A looping UI animation in real time: the object's anchored position and
// scale swing between two poses, there and back, over one period. It stands
// in for the skeletal animations of the tutorial's first hand and the hint
// effect, and can be put back to its start.

#include "platform/component.h"
#include "platform/math.h"

namespace game {

class UiLoopAnimation : public platform::Component {
 public:
  platform::Vec2 fromPosition{0.0f};
  platform::Vec2 toPosition{0.0f};
  float fromScale = 1.0f;
  float toScale = 1.0f;
  float fromAngle = 0.0f;  // degrees about the screen axis
  float toAngle = 0.0f;
  float periodSeconds = 1.0f;

  void ResetToStart();
  float phase() const { return elapsed_; }

 protected:
  void Update() override;

 private:
  void Apply();
  float elapsed_ = 0.0f;
};

}  // namespace game
