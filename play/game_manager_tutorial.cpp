// The first-game tutorial: zoom, then rotate the cube, then turn a layer. Each
// step routine polls until the gesture handler has moved the step on.

#include "core/game_manager.h"
#include "platform/engine.h"
#include "play/shown.h"

namespace game {
namespace {

constexpr double kPollSeconds = 0.1;

}  // namespace

void GameManager::StartTutorial() {
  SetShown(_TutorialStepOneHand, true);
  tutorialStep = 1;
  StartRoutine(tutorialStepOne());
}

void GameManager::RestartTutorialStep(int step) {
  if (step == 1) {
    StartRoutine(tutorialStepOne());
  } else if (step == 2) {
    StartRoutine(tutorialStepTwo());
  } else if (step >= 3) {
    StartRoutine(tutorialStepThree());
  }
}

platform::Routine GameManager::tutorialStepOne() {
  do {
    co_await platform::WaitRealSeconds{kPollSeconds};
  } while (tutorialStep == 1);
  // Fully zoomed out for the rotate step; zoom stays blocked until the end.
  if (platform::Camera* camera = ViewCamera()) camera->fieldOfView = kWidestView;
  SetShown(_TutorialStepOneHand, false);
  SetShown(_TutorialStepTwoObj, true);
  StartRoutine(tutorialStepTwo());
}

platform::Routine GameManager::tutorialStepTwo() {
  do {
    co_await platform::WaitRealSeconds{kPollSeconds};
  } while (tutorialStep == 2);
  // The cube faces the player again for the layer-turn step.
  if (TouchCheckParent != nullptr) TouchCheckParent->SetLocalRotation(platform::IdentityQuat());
  if (CubeBlock != nullptr) CubeBlock->SetLocalRotation(platform::IdentityQuat());
  SetShown(_TutorialStepTwoObj, false);
  SetShown(_TutorialStepFourObj, true);
  StartRoutine(tutorialStepThree());
}

platform::Routine GameManager::tutorialStepThree() {
  do {
    co_await platform::WaitRealSeconds{kPollSeconds};
  } while (tutorialStep == 3);
  for (platform::GameObject* object :
       {_TutorialStepOneHand, _TutorialStepTwoObj, _TutorialStepThreeObj, _TutorialStepFourObj}) {
    SetShown(object, false);
  }
  tutorialStep = 0;
}

}  // namespace game
