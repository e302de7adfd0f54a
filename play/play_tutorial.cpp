#include "play/play_tutorial.h"

#include "core/cube_rig.h"
#include "platform/shown.h"
#include "play/camera_view.h"

namespace game {
namespace {

constexpr double kPollSeconds = 0.1;

}  // namespace

void PlayTutorial::StartTutorial() {
  SetShown(_TutorialStepOneHand, true);
  tutorialStep = 1;
  StartRoutine(tutorialStepOne());
}

platform::Routine PlayTutorial::tutorialStepOne() {
  do {
    co_await platform::WaitRealSeconds{kPollSeconds};
  } while (tutorialStep == 1);
  // Fully zoomed out for the rotate step; zoom stays blocked until the end.
  view->ZoomAllTheWayOut();
  SetShown(_TutorialStepOneHand, false);
  SetShown(_TutorialStepTwoObj, true);
  StartRoutine(tutorialStepTwo());
}

platform::Routine PlayTutorial::tutorialStepTwo() {
  do {
    co_await platform::WaitRealSeconds{kPollSeconds};
  } while (tutorialStep == 2);
  // The cube faces the player again for the layer-turn step.
  rig->FaceHome();
  SetShown(_TutorialStepTwoObj, false);
  SetShown(_TutorialStepFourObj, true);
  StartRoutine(tutorialStepThree());
}

platform::Routine PlayTutorial::tutorialStepThree() {
  do {
    co_await platform::WaitRealSeconds{kPollSeconds};
  } while (tutorialStep == 3);
  for (platform::GameObject* object :
       {_TutorialStepOneHand, _TutorialStepTwoObj, _TutorialStepThreeObj, _TutorialStepFourObj}) {
    SetShown(object, false);
  }
  // The rotate step zoomed all the way out; free play starts at the game's own zoom.
  view->ZoomToStart();
  tutorialStep = 0;
}

}  // namespace game
