#include "play/button_row.h"

#include "platform/game_object.h"
#include "platform/ui.h"

namespace game {

void ButtonRow::LateUpdate() {
  // Buttons are shown or hidden by the game's set-up and rarely after it:
  // lay out again only when the set of shown ones changed.
  std::uint64_t shownSet = 0;
  float width = -gap;
  for (const platform::GameObject* child : gameObject()->children()) {
    shownSet = (shownSet << 1u) | (child->activeSelf() ? 1u : 0u);
    const auto* rect = child->GetComponent<platform::RectTransform>();
    if (child->activeSelf() && rect != nullptr) width += rect->sizeDelta.x + gap;
  }
  if (laidOut_ && shownSet == shownSet_) return;
  laidOut_ = true;
  shownSet_ = shownSet;
  float left = -width * 0.5f;
  for (platform::GameObject* child : gameObject()->children()) {
    auto* rect = child->GetComponent<platform::RectTransform>();
    if (!child->activeSelf() || rect == nullptr) continue;
    rect->anchoredPosition.x = left + rect->sizeDelta.x * rect->pivot.x;
    left += rect->sizeDelta.x + gap;
  }
}

}  // namespace game
