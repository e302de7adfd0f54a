#pragma once
// A link inside a help page to the page of another cube size.

#include "platform/component.h"

namespace game {

class HelpInnerBt : public platform::Component {
 public:
  void ButtonClick(int icubeSize);
};

}  // namespace game
