#pragma once
// A row of buttons that closes up: its shown children stand side by side at a
// fixed spacing, centred on the row, so a hidden button leaves no hole.

#include <cstdint>

#include "platform/component.h"

namespace game {

class ButtonRow : public platform::Component {
 public:
  float spacing = 144.0f;  // between the centres of neighbours, canvas units

 protected:
  void LateUpdate() override;

 private:
  // Which children were shown at the last layout, one bit each (a row holds a few).
  std::uint64_t shownSet_ = 0;
  bool laidOut_ = false;
};

}  // namespace game
