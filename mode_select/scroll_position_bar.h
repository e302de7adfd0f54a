#pragma once
// The thumb of the stage list's scroll bar: where in the 500 stages the view is.

#include "platform/component.h"
#include "platform/ui.h"

namespace game {

class ScrollController;

class ScrollPositionBar : public platform::Component {
 public:
  ScrollController* list = nullptr;
  platform::RectTransform* track = nullptr;  // the thumb's parent, top to bottom

 protected:
  void LateUpdate() override;
};

}  // namespace game
