#include "play/button_row.h"

#include "platform/game_object.h"
#include "platform/ui.h"

namespace game {

void ButtonRow::LateUpdate() {
  // Buttons are shown or hidden by the game's set-up and rarely after it:
  // lay out again only when the set of shown ones changed.
  std::uint64_t shownSet = 0;
  int shown = 0;
  for (const platform::GameObject* child : gameObject()->children()) {
    shownSet = (shownSet << 1u) | (child->activeSelf() ? 1u : 0u);
    shown += child->activeSelf() ? 1 : 0;
  }
  if (laidOut_ && shownSet == shownSet_) return;
  laidOut_ = true;
  shownSet_ = shownSet;
  float x = -spacing * static_cast<float>(shown - 1) * 0.5f;
  for (platform::GameObject* child : gameObject()->children()) {
    if (!child->activeSelf()) continue;
    if (auto* rect = child->GetComponent<platform::RectTransform>()) rect->anchoredPosition.x = x;
    x += spacing;
  }
}

}  // namespace game
