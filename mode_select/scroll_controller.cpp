/*
 * Drives a few row objects as a window onto a long list. Pointer events write the offset and speed
 * into the shared motion state; Update then passes it through StepWheel and StepScroll, places the
 * content and renumbers the rows when the first row has changed. Start must run first, since it
 * measures the limits that the step functions work with.
 */
#include "mode_select/scroll_controller.h"

#include <algorithm>

#include "data/game_kinds.h"
#include "mode_select/stage_row.h"
#include "platform/engine.h"
#include "platform/input.h"

namespace game {

platform::RectTransform* ScrollController::rectTransform() {
  if (rectTransform_ == nullptr) rectTransform_ = gameObject()->GetComponent<platform::RectTransform>();
  return rectTransform_;
}

void ScrollController::Start() {
  limits_.isReverse = _isReverse;
  limits_.isSpring = _isSpring;
  limits_.springValue = _springValue;
  limits_.extraArea = _extraArea;
  if (_indexManager.empty()) {
    engine().log().Warning("stage list", "the list has no row objects; it stays empty");
    return;
  }
  const float h = _indexManager.front()->gameObject()->GetComponent<platform::RectTransform>()->sizeDelta.y;
  // With height 0, a drag off zero would run the index to its maximum within one StepScroll call.
  limits_.rowHeight = std::max(h, 1.0f);
  rectTransform()->sizeDelta.y = limits_.rowHeight * static_cast<float>(_indexManager.size());
  // Height of the row objects, not of all stages: the offset only travels within this, and the
  // index counts the rest.
  limits_.contentHeight = rectTransform()->sizeDelta.y;
  limits_.viewHeight = _viewPort != nullptr ? _viewPort->sizeDelta.y : limits_.contentHeight;
  const float down = _isReverse ? 1.0f : -1.0f;
  for (std::size_t i = 0; i < _indexManager.size(); ++i) {
    _indexManager[i]->gameObject()->GetComponent<platform::RectTransform>()->anchoredPosition =
        platform::Vec2{0.0f, down * static_cast<float>(i) * limits_.rowHeight};
  }
  setScroll(kStageCount, kStageRowLength);
}

void ScrollController::setScroll(int maxStage, int rowCount) {
  // Rounds up to whole rows: 500 stages in fives give 100.999, so 100 rows, while 501 give
  // 101.199, so 101. With 8 row objects the first of 100 rows can be at most 92. A list shorter
  // than its row objects gives a negative maxIndex, which StepScroll treats as 0.
  const float rows = static_cast<float>(maxStage) / static_cast<float>(std::max(rowCount, 1)) + 0.999f;
  limits_.maxIndex = static_cast<int>(rows) - static_cast<int>(_indexManager.size());
  _maxStage = maxStage;
  motion_ = ScrollMotion{};
  ApplyOffset();
  init();
}

void ScrollController::init() {
  for (std::size_t i = 0; i < _indexManager.size(); ++i) {
    _indexManager[i]->setIndex(motion_.index + static_cast<int>(i), _maxStage);
  }
  _applyIndex = motion_.index;
}

void ScrollController::OnPointerDown(const platform::PointerEvent&) {
  motion_.isDrag = true;
  motion_.delta = 0.0f;
}

void ScrollController::OnPointerUp(const platform::PointerEvent&) { motion_.isDrag = false; }

void ScrollController::OnDrag(const platform::PointerEvent& event) {
  // No bounds are applied here; the next Update shifts rows or starts a spring. The last event's
  // movement stays as the speed with which the list flies on after release.
  motion_.offset += event.delta.y;
  motion_.delta = event.delta.y;
  ApplyOffset();
}

PointerEdge ScrollController::PrimaryPointerEdge() const {
  const platform::Input& input = engine().input();
  if (input.touchCount() == 0) return PointerEdge::None;
  switch (input.GetTouch(0).phase) {
    case platform::TouchPhase::Began: return PointerEdge::Down;
    case platform::TouchPhase::Ended:
    case platform::TouchPhase::Canceled: return PointerEdge::Up;
    case platform::TouchPhase::Moved:
    case platform::TouchPhase::Stationary: return PointerEdge::None;
  }
  return PointerEdge::None;
}

void ScrollController::Update() {
  if (_indexManager.empty()) return;
  // A wheel step moves the list by a row: toward the player shows later stages.
  if (const int steps = engine().input().wheelSteps(); steps != 0) StepWheel(limits_, steps, motion_);
  // A finger held still has no speed: letting go after a pause does not fling the list.
  const platform::Input& input = engine().input();
  if (motion_.isDrag && input.touchCount() > 0 && input.GetTouch(0).phase == platform::TouchPhase::Stationary) {
    motion_.delta = 0.0f;
  }
  StepScroll(limits_, PrimaryPointerEdge(), motion_);
  ApplyOffset();
  // A row shift has just moved the offset back by a row height, so the rows must take their new
  // numbers in the same frame or the list would seem to jump.
  if (motion_.index != _applyIndex) init();
}

void ScrollController::OnDisable() {
  // Keeps a list hidden during a drag or fling from moving on with the old speed when it is shown
  // again.
  motion_.delta = 0.0f;
  motion_.isDrag = false;
}

void ScrollController::ApplyOffset() { rectTransform()->anchoredPosition = platform::Vec2{0.0f, motion_.offset}; }

float ScrollController::Progress() const {
  // Rows that scroll past plus the rest inside the last window. With maxIndex 92, rows of 100 and
  // a far bound of 200 the travel is 9400; index 46 at offset 100 is 4700 along, so 0.5.
  const float travel = static_cast<float>(limits_.maxIndex) * limits_.rowHeight + FarBound(limits_);
  if (travel <= 0.0f) return 0.0f;
  const float along =
      static_cast<float>(motion_.index) * limits_.rowHeight + motion_.offset * (_isReverse ? -1.0f : 1.0f);
  return std::clamp(along / travel, 0.0f, 1.0f);
}

}  // namespace game
