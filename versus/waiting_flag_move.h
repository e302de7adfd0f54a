#pragma once
// The three rolling flags of the matchmaking wait. They roll down through a
// window; a flag that leaves it at the bottom comes back above the others
// with a new nation, never one of the two others on show. Once a match is
// found, the next flag to come back shows the opponent's nation, and the roll
// ends when that flag reaches the window's middle: it stays there alone and
// the race's scene loads 1.5 s later.

#include <array>
#include <string_view>

#include "platform/component.h"
#include "platform/routine.h"
#include "platform/ui.h"

namespace game {

class WaitingFlagMove : public platform::Component {
 public:
  static constexpr std::array<std::string_view, 10> nationKind{"kr", "jp", "br", "pa", "pe",
                                                               "pf", "zm", "zw", "as", "gr"};
  static constexpr float kStepSeconds = 0.02f;
  static constexpr float kStepUnits = 4.0f;
  static constexpr float kHandOverSeconds = 1.5f;

  std::array<int, 3> Idx{};
  std::array<platform::Image*, 3> flagObject{};
  platform::Label* myName = nullptr;
  bool IsConnected = false;
  int oppFlagIdx = -1;
  bool rolling = false;  // until the roll ends

 protected:
  void OnEnable() override;

 private:
  platform::Routine Roll();
  // A new nation for slot i, unlike the two other slots'.
  void Redraw(int i);
  platform::RectTransform& Rect(int i) const;
  platform::Routine LoadSceneMultiPlay();
};

}  // namespace game
