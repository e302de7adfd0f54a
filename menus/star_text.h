#pragma once
// The main menu's star total: every stage's stars of every size, shown once
// per visit and reported to the star leaderboard and the three star
// achievements.

#include "platform/component.h"

namespace platform {
class Label;
}

namespace game {

class StarText : public platform::Component {
 public:
  platform::Label* text = nullptr;
  int beforeStar = 0;

 protected:
  void Start() override;
};

}  // namespace game
