#pragma once
// The move counter: moves left in stage play, moves made in classic play.
// In stage play it flashes red when the moves left reach the stage's warning
// number, and goes back to its basic colour once unlimited moves are bought.

#include <cstdint>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform

namespace game {

class MoveCountText : public platform::Component {
 public:
  platform::GameObject* MoveTextImg = nullptr;  // the image behind the count, coloured with it
  platform::Label* text = nullptr;
  bool isWarning = false;
  std::int32_t WarningCount = 0;
  platform::Vec4 basicColor{1.0f};
  platform::Vec4 warningColor{1.0f};

  static constexpr int kBlinkSteps = 10;

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Routine Blink();
  void SetColor(platform::Vec4 color);
  void ShowCount();
};

}  // namespace game
