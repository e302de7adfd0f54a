#pragma once
// The gold counter: shows iGold, and reports each new highest balance to the
// gold leaderboard once.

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
};

}  // namespace game
