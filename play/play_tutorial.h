#pragma once
// The first-game tutorial: zoom, then rotate the cube, then turn a layer. The
// gestures move tutorialStep on; each step's routine polls it and, when it has
// moved, shows the next hand.

#include <cstdint>

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class GameObject;
}

namespace game {

class CameraView;
class CubeRig;

class PlayTutorial : public platform::Component {
 public:
  // Shows the first hand and starts step 1.
  void StartTutorial();
  platform::Routine tutorialStepOne();
  platform::Routine tutorialStepTwo();
  platform::Routine tutorialStepThree();
  bool Running() const { return tutorialStep != 0; }

  std::int32_t tutorialStep = 0;  // 0 when no tutorial runs
  platform::GameObject* _TutorialStepOneHand = nullptr;
  platform::GameObject* _TutorialStepTwoObj = nullptr;
  platform::GameObject* _TutorialStepThreeObj = nullptr;
  platform::GameObject* _TutorialStepFourObj = nullptr;
  CubeRig* rig = nullptr;
  CameraView* view = nullptr;
};

}  // namespace game
