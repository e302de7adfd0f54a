#pragma once
// A row of buttons that closes up: its shown children stand side by side, a
// fixed gap between their edges, the whole row centred, so a hidden button
// leaves no hole and buttons of different widths stay centred together.

#include <cstdint>

#include "platform/component.h"

namespace game {

class ButtonRow : public platform::Component {
 public:
  float gap = 32.0f;  // between neighbours' edges, canvas units

 protected:
  void LateUpdate() override;

 private:
  // Which children were shown at the last layout, one bit each (a row holds a few).
  std::uint64_t shownSet_ = 0;
  bool laidOut_ = false;
};

}  // namespace game
