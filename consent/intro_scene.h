#pragma once
// The intro's controller: makes sure the data store exists before anything
// needs it, then after 1.5 s (scaled time) runs the start-up routing.

#include "consent/start_up_routing.h"
#include "platform/component.h"

namespace game {

class IntroScene : public platform::Component {
 public:
  static constexpr double kIntroSeconds = 1.5;

  CrossPromotionCheck crossPromotionDue;

 protected:
  void Awake() override;
  void Start() override;

 private:
  platform::Routine IntroFinish();
};

}  // namespace game
