#pragma once
// The star display of stage play: three stars, lost one at a time (with a
// shrink) as the moves left fall below the stage's thresholds on each
// "StarCheck", and the one star back at full size once unlimited moves are bought.

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class GameObject;
}

namespace game {

class StarDisplay : public platform::Component {
 public:
  // Runs on the named message "StarCheck"; at most one star goes per call.
  void StarCheck();

  platform::GameObject* ThreeStar = nullptr;
  platform::GameObject* TwoStar = nullptr;
  platform::GameObject* OneStar = nullptr;
  bool threeStarAction = false;
  bool twoStarAction = false;
  bool oneStarAction = false;

  static constexpr double kShrinkStepSeconds = 0.02;

 protected:
  void Awake() override;

 private:
  void LoseStar(platform::GameObject* star, bool& lost);
  platform::Routine Shrink(platform::GameObject* star);
};

}  // namespace game
