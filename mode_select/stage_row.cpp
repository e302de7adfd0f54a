/*
 * Gives a reusable row object its row number: renumbers the buttons and, on odd rows that ask for
 * it, negates x, so one set of unmirrored positions serves both directions.
 */
#include "mode_select/stage_row.h"

#include <cmath>

#include "mode_select/stage_button.h"
#include "platform/game_object.h"

namespace game {
namespace {

platform::Vec2 Mirrored(platform::Vec2 position, bool mirrored) {
  return mirrored ? platform::Vec2{-position.x, position.y} : position;
}

}  // namespace

void ButtonIndexManager::setIndex(int index, int maxStage) {
  _index = index;
  const bool mirrored = _isRequireReverse && index % 2 != 0;
  if (_guideLine != nullptr) {
    // Taking the absolute value first makes repeated calls harmless, whichever side the last row
    // left the connector on.
    const float x = std::abs(_guideLine->anchoredPosition.x);
    _guideLine->anchoredPosition.x = mirrored ? x : -x;
    _guideLine->gameObject()->SetActive(index != 0);
  }
  const int slots = getButtonCount();
  for (int i = 0; i < slots; ++i) {
    ButtonManager* button = _buttons[static_cast<std::size_t>(i)];
    if (button == nullptr) continue;
    // Row 2 with five slots shows stages 11 to 15; a null slot still uses up its number.
    button->setButton(index * slots + i + 1, maxStage, mirrored, _cubeSize);
    if (static_cast<std::size_t>(i) < _buttonPositions.size()) {
      button->gameObject()->GetComponent<platform::RectTransform>()->anchoredPosition =
          Mirrored(_buttonPositions[static_cast<std::size_t>(i)], mirrored);
    }
    if (static_cast<std::size_t>(i) < _guideLinePositions.size()) {
      button->setGuideLine(Mirrored(_guideLinePositions[static_cast<std::size_t>(i)], mirrored));
    }
  }
}

}  // namespace game
