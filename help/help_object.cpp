/*
 * Fills a help page with the picture for a cube size and scales that picture as the zoom buttons
 * are pressed. SetHelpImgKind must succeed first, since both zoom handlers do nothing while
 * _totalImg is null. Closing is handed to the HelpManager on the parent object, which owns the
 * list of pages.
 */
#include "help/help_object.h"

#include "help/help_manager.h"
#include "platform/engine.h"

namespace game {

void HelpObject::SetHelpImgKind(int cubeSize) {
  if (_scrollRange == nullptr) return;
  _totalImg = engine().Instantiate(HelpPictureTemplate(cubeSize), _scrollRange->gameObject());
  if (_totalImg == nullptr) {
    engine().log().Warning("help", "no " + HelpPictureTemplate(cubeSize) + "; the page stays empty");
    return;
  }
  imgTrans = _totalImg->GetComponent<platform::RectTransform>();
  if (imgTrans != nullptr) {
    imgTrans->anchoredPosition = platform::Vec2{0.0f};
    // A pivot of 0.5 across and 1 up keeps the picture's top edge in place while it is scaled.
    imgTrans->pivot = platform::Vec2{0.5f, 1.0f};
  }
  _scrollRange->content = imgTrans;
  _totalImg->SetSiblingIndex(0);
}

void HelpObject::PlusBtClick() {
  if (_totalImg == nullptr) return;
  platform::Vec3 scale = _totalImg->localScale();
  // Five presses go from 1 to 2 by way of 1.2, 1.4, 1.6 and 1.8; z stays 1.
  if (scale.x < kMaxZoom) scale = {scale.x + kZoomStep, scale.y + kZoomStep, 1.0f};
  // A step that lands a little past 2 from float rounding stops at 2.
  if (scale.x > kMaxZoom - kZoomStep / 2.0f) scale = {kMaxZoom, kMaxZoom, 1.0f};
  _totalImg->SetLocalScale(scale);
}

void HelpObject::MinusBtClick() {
  if (_totalImg == nullptr) return;
  platform::Vec3 scale = _totalImg->localScale();
  if (scale.x > kMinZoom) scale = {scale.x - kZoomStep, scale.y - kZoomStep, 1.0f};
  // Anything under 1.1 snaps to exactly 1, so 1.2 less a step cannot leave a rounding remainder.
  if (scale.x < kMinZoom + kZoomStep / 2.0f) scale = {kMinZoom, kMinZoom, 1.0f};
  _totalImg->SetLocalScale(scale);
}

void HelpObject::CloseBtClick() {
  platform::GameObject* parent = gameObject()->parent();
  // ErasePopup works on the last page in the list and may destroy this object, so nothing here
  // runs after it.
  if (auto* manager = parent != nullptr ? parent->GetComponent<HelpManager>() : nullptr) manager->ErasePopup();
}

}  // namespace game
