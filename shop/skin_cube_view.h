#pragma once
// One skin button's small cube: while the button shows, its camera draws the
// cube over the shop inside the button's picture area, and the cube turns.

#include "platform/component.h"

namespace platform {
class Camera;
class GameObject;
}  // namespace platform

namespace game {

class SkinCubeView : public platform::Component {
 public:
  platform::Camera* camera = nullptr;
  platform::GameObject* cube = nullptr;
  float degreesPerSecond = 36.0f;  // real time, so a paused game's shop still turns
  float labelShare = 0.25f;        // the button's lower part, left to its price label

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
};

}  // namespace game
