#pragma once
// Shows, one at a time and each once, the notices about the player's data
// (engine().notices(): a damaged save found and what was kept, a failed save)
// for a few seconds. Put on a canvas object.

#include "platform/component.h"
#include "platform/routine.h"

namespace game {

class PlayerNoticePanel : public platform::Component {
 public:
  static constexpr float kShownSeconds = 8.0f;

 protected:
  void Update() override;

 private:
  platform::Routine Show(platform::GameObject* panel);
  bool showing_ = false;
};

}  // namespace game
