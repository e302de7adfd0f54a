/*
 * Places the scroll thumb each frame: Progress 0 leaves it at y 0, and Progress 1 lowers it by
 * track height minus thumb height.
 */
#include "mode_select/scroll_position_bar.h"

#include "mode_select/scroll_controller.h"
#include "platform/game_object.h"

namespace game {

void ScrollPositionBar::LateUpdate() {
  if (list == nullptr || track == nullptr) return;
  auto* thumb = gameObject()->GetComponent<platform::RectTransform>();
  const float travel = track->sizeDelta.y - thumb->sizeDelta.y;
  thumb->anchoredPosition.y = -list->Progress() * travel;
}

}  // namespace game
