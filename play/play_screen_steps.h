#pragma once
// Runs the play screen controller's scene steps: the creation step when the
// in-game scene is built, the set-up step once before the first frame, after
// every object of the scene exists. The cube alone (tools, tests of the cube)
// works without it.

#include "platform/component.h"

namespace game {

class GameManager;

class PlayScreenSteps : public platform::Component {
 public:
  GameManager* gameManager = nullptr;

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace game
