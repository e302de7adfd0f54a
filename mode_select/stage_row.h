#pragma once
// One row of the stage list: five stage buttons on the winding path. Odd rows
// may be mirrored, so the path runs left to right, then right to left.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui.h"

namespace game {

class ButtonManager;

class ButtonIndexManager : public platform::Component {
 public:
  int _index = 0;
  bool _isRequireReverse = false;
  std::vector<ButtonManager*> _buttons;
  std::vector<platform::Vec2> _buttonPositions;     // unmirrored row
  std::vector<platform::Vec2> _guideLinePositions;  // each button's path piece; may be empty
  platform::RectTransform* _guideLine = nullptr;    // the connector to the previous row; may be absent
  int _cubeSize = 2;

  // Shows row `index` (0: stages 1 to 5) of a list of maxStage stages.
  void setIndex(int index, int maxStage);
  int getButtonCount() const { return static_cast<int>(_buttons.size()); }
};

}  // namespace game
