#pragma once
// Keeps the preview cube turning one random layer after another, so the
// window shows the cube in motion (and frame rates are measured on a moving
// cube) until the play screen drives real turns.

#include <vector>

#include "platform/component.h"
#include "platform/game_object.h"

namespace game {

class PreviewTurner : public platform::Component {
 public:
  platform::GameObject* cube = nullptr;
  int size = 3;
  float startDelay = 1.0f;    // real seconds before the first turn
  float turnSeconds = 0.35f;  // per quarter turn

 protected:
  void Update() override;

 private:
  void BeginTurn();
  std::vector<platform::GameObject*> layer_;
  platform::Vec3 axis_{1.0f, 0.0f, 0.0f};
  float turned_ = 0.0f;  // degrees of the current quarter turn
  float waited_ = 0.0f;
  bool turning_ = false;
};

}  // namespace game
