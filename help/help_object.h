#pragma once
// One help page: the picture of a cube size inside a scroll view, zoomed
// from 1x to 2x in steps of 0.2 about its top edge, and the page's close.

#include "platform/component.h"

namespace platform {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace platform

namespace game {

class HelpObject : public platform::Component {
 public:
  static constexpr float kZoomStep = 0.2f;
  static constexpr float kMinZoom = 1.0f;
  static constexpr float kMaxZoom = 2.0f;

  void SetHelpImgKind(int cubeSize);
  void MinusBtClick();
  void PlusBtClick();
  void CloseBtClick();

  platform::ScrollRect* _scrollRange = nullptr;
  platform::GameObject* _totalImg = nullptr;
  platform::RectTransform* imgTrans = nullptr;
};

}  // namespace game
