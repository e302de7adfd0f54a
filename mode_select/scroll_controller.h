#pragma once
// The stage list: a handful of row objects that move with the finger, keep
// moving after release, spring back at both ends and, whenever the content
// has moved by a whole row, shift back by a row and show the next row numbers.
// It sits on the content object, inside the viewport that clips it. Row
// object i is placed a row below row i - 1 (above it in a reversed list).

#include <vector>

#include "mode_select/scroll_step.h"
#include "platform/component.h"
#include "platform/ui.h"

namespace game {

class ButtonIndexManager;

class ScrollController : public platform::Component, public platform::PointerHandler {
 public:
  static constexpr int kStageRowLength = 5;

  // --- Scene settings ---
  bool _isReverse = false;
  bool _isSpring = true;
  float _springValue = 50.0f;
  float _extraArea = 0.0f;
  platform::RectTransform* _viewPort = nullptr;
  std::vector<ButtonIndexManager*> _indexManager;

  // The list of maxStage stages in rows of rowCount, back at its start.
  void setScroll(int maxStage, int rowCount);
  // Every row object shows its row again.
  void init();
  platform::RectTransform* rectTransform();

  bool WantsDrag() const override { return true; }
  void OnPointerDown(const platform::PointerEvent& event) override;
  void OnPointerUp(const platform::PointerEvent& event) override;
  void OnDrag(const platform::PointerEvent& event) override;

  int index() const { return motion_.index; }
  int maxIndex() const { return limits_.maxIndex; }
  float offset() const { return motion_.offset; }
  float speed() const { return motion_.delta; }
  float rowHeight() const { return limits_.rowHeight; }
  // Where the view is in the whole list: 0 at the start, 1 at the far end.
  float Progress() const;

 protected:
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  PointerEdge PrimaryPointerEdge() const;
  void ApplyOffset();

  platform::RectTransform* rectTransform_ = nullptr;
  ScrollLimits limits_;
  ScrollMotion motion_;
  int _applyIndex = 0;
  int _maxStage = 0;
};

}  // namespace game
