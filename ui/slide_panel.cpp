/*
 * Moves the panel picture sideways frame by frame, as slideState directs. OnEnable notes the
 * hidden position and starts the slide in; Update adds up the distance until it reaches the
 * picture's width; Close starts the way back. Once out, the panel deactivates itself, and the next
 * activation starts over.
 */
#include "ui/slide_panel.h"

#include "platform/engine.h"
#include "sound/sound_manager.h"

namespace game {

platform::RectTransform* SlidePanel::Rect() const {
  platform::GameObject* picture = SlidePicture();
  return picture != nullptr ? picture->GetComponent<platform::RectTransform>() : nullptr;
}

float SlidePanel::Width() const {
  const platform::RectTransform* rect = Rect();
  return rect != nullptr ? rect->sizeDelta.x : 0.0f;
}

void SlidePanel::OnEnable() {
  SoundManager::Play(engine(), sounds::kSlidePanel);
  slideState = kSlidingIn;
  moveDistance = 0.0f;
  if (const platform::RectTransform* rect = Rect()) basicPos = rect->anchoredPosition;
  OnShown();
}

void SlidePanel::Close() {
  if (slideState == kSlidingOut) return;
  SoundManager::Play(engine(), sounds::kSlidePanel);
  moveDistance = 0.0f;
  // Taken from where the picture is now, so a close during the slide-in starts without a jump.
  if (const platform::RectTransform* rect = Rect()) finalPos = rect->anchoredPosition;
  slideState = kSlidingOut;
}

void SlidePanel::Update() {
  platform::RectTransform* rect = Rect();
  if (slideState == kStill || rect == nullptr) return;
  const float width = Width();
  moveDistance += engine().time().deltaTime() * kSlideSpeed;
  if (slideState == kSlidingIn) {
    if (moveDistance >= width) {
      slideState = kStill;
      // The last frame may overshoot, say 512 for a width of 500, so the end position comes from
      // the width.
      rect->anchoredPosition.x = basicPos.x - width;
      finalPos = rect->anchoredPosition;
      moveDistance = 0.0f;
    } else {
      rect->anchoredPosition.x = basicPos.x - moveDistance;
    }
    return;
  }
  if (moveDistance >= width) {
    slideState = kStill;
    rect->anchoredPosition = basicPos;
    moveDistance = 0.0f;
    gameObject()->SetActive(false);
  } else {
    rect->anchoredPosition.x = finalPos.x + moveDistance;
  }
}

}  // namespace game
