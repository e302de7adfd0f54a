#pragma once
// The start countdown over the versus cubes: 3, 2, 1, a second each of real
// time, then it hides.

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/ui.h"

namespace game {

class MultiStartCount : public platform::Component {
 public:
  static constexpr float kSecondsPerNumber = 1.0f;

  int currentNum = 3;
  platform::Label* CountNumber = nullptr;

 protected:
  void Start() override;

 private:
  platform::Routine Count();
};

}  // namespace game
