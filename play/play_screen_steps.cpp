/*
 * Forwards the component's Awake and Start to the game manager's CreationStep and SetUpStep.
 */
#include "play/play_screen_steps.h"

#include "play/game_manager.h"

namespace game {

void PlayScreenSteps::Awake() {
  if (gameManager != nullptr) gameManager->CreationStep();
}

void PlayScreenSteps::Start() {
  if (gameManager != nullptr) gameManager->SetUpStep();
}

}  // namespace game
