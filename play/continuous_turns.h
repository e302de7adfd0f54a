#pragma once
// For measuring: skips the classic shuffle and keeps the play cube turning one
// random layer after another, so that every frame draws a cube in motion.

#include "platform/component.h"

namespace game {

class ContinuousTurns : public platform::Component {
 protected:
  void Update() override;
};

}  // namespace game
