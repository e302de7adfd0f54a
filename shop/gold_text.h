#pragma once
// The gold counter: shows the gold, and tells the gold leaderboard the highest
// balance when it first shows and each new highest once. The highest of an
// earlier scene is told again: a rise while no counter showed is not lost.

#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace game {

class GoldText : public platform::Component {
 public:
  platform::GameObject* text = nullptr;  // its label
  int beforeGold = 0;                    // the value shown

 protected:
  void Start() override;
  void Update() override;

 private:
  void Show();

  int reportedMaxGold_ = 0;  // none yet
};

}  // namespace game
