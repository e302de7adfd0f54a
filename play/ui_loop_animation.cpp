/*
 * Turns elapsed real time into a blend between two poses and writes position, scale and angle to
 * the object; Update and ResetToStart both go through Apply.
 */
#include "play/ui_loop_animation.h"

#include <cmath>

#include "platform/engine.h"
#include "platform/ui.h"

namespace game {

void UiLoopAnimation::ResetToStart() {
  elapsed_ = 0.0f;
  Apply();
}

void UiLoopAnimation::Update() {
  // Without a positive period the pose is left alone; fmod by zero would give NaN.
  if (periodSeconds <= 0.0f) return;
  elapsed_ = std::fmod(elapsed_ + engine().time().unscaledDeltaTime(), periodSeconds);
  Apply();
}

void UiLoopAnimation::Apply() {
  // 0 at the start, 1 half a period later, eased at both ends.
  const float turn = periodSeconds > 0.0f ? elapsed_ / periodSeconds : 0.0f;
  // With a period of 2 s, 0.5 s gives a blend of 0.5 and 1 s gives 1.
  const float blend = 0.5f - 0.5f * std::cos(turn * 2.0f * 3.14159265f);
  if (auto* rect = gameObject()->GetComponent<platform::RectTransform>()) {
    rect->anchoredPosition = fromPosition + (toPosition - fromPosition) * blend;
  }
  gameObject()->SetLocalScale(platform::Vec3{fromScale + (toScale - fromScale) * blend});
  gameObject()->SetLocalEulerAngles(platform::Vec3{0.0f, 0.0f, fromAngle + (toAngle - fromAngle) * blend});
}

}  // namespace game
