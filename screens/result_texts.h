#pragma once
// The stage result's two labels, filled once when they first show: the stage
// number, and this game's time with the stage's best time.

#include <string>

#include "data/game_in_play.h"
#include "platform/component.h"

namespace platform {
class GameObject;
}

namespace game {

class TimerText;

// The time on the play clock, as a stage's best time keeps it.
ClassicTime ClockTime(const TimerText& timer);

class ResultStageText : public platform::Component {
 protected:
  void Start() override;
};

// On this game's time label. The result screen records the time before this
// first shows, so the best shown counts this game.
class ResultTimeText : public platform::Component {
 public:
  TimerText* timer = nullptr;
  platform::GameObject* BestTime = nullptr;  // the best time's label
  std::string noBest;                        // what it reads while the stage has none

 protected:
  void Start() override;
};

}  // namespace game
