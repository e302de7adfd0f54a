/*
 * Animates the hands as small state machines. OnEnable resets moveDirection, has Restart put the
 * hand back in its saved pose and starts a routine that calls Step at a fixed interval. A Step
 * moves the hand by kStep, then tests the new pose and may switch moveDirection to the next leg.
 * Awake saves the start poses, so it has to run before the first Restart.
 */
#include "play/tutorial_hands.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/ui.h"

namespace game {
namespace {

float EulerZ(const platform::GameObject* hand) { return hand != nullptr ? hand->localEulerAngles().z : 0.0f; }

void SetEulerZ(platform::GameObject* hand, float degrees) {
  if (hand != nullptr) hand->SetLocalEulerAngles(platform::Vec3{0.0f, 0.0f, degrees});
}

}  // namespace

void TutorialHandMotion::OnEnable() {
  moveDirection = 1;
  Restart();
  StartRoutine(Loop());
}

platform::Routine TutorialHandMotion::Loop() {
  for (;;) {
    co_await platform::WaitRealSeconds{kStepSeconds};
    Step();
  }
}

void SlidingHand::Awake() {
  if (handTrans == nullptr && _HandImg != nullptr) handTrans = _HandImg->GetComponent<platform::RectTransform>();
  centerPos = Position();
}

void SlidingHand::Restart() { MoveTo(centerPos); }

platform::Vec2 SlidingHand::Position() const {
  return handTrans != nullptr ? handTrans->anchoredPosition : platform::Vec2{0.0f};
}

void SlidingHand::MoveTo(platform::Vec2 position) {
  if (handTrans != nullptr) handTrans->anchoredPosition = position;
}

// Goes home in a straight line: with an offset of 30, 40 the distance is 50, so one step moves the
// hand by 1.8, 2.4. A rest of 3 units or less is closed exactly, which also keeps a zero distance
// out of the division.
bool SlidingHand::StepHome() {
  const platform::Vec2 offset = centerPos - Position();
  const float distance = std::sqrt(offset.x * offset.x + offset.y * offset.y);
  if (distance <= kStep) {
    MoveTo(centerPos);
    return true;
  }
  MoveTo(Position() + offset * (kStep / distance));
  return false;
}

void TutorialTwo::Step() {
  const platform::Vec2 at = Position();
  switch (moveDirection) {
    case 1:
      MoveTo(at - platform::Vec2{kStep, 0.0f});
      // The test reads the position after the move, so the hand may pass the limit by less than
      // one step: from 200 it comes to 122, then 119, and turns there.
      if (Position().x <= 120.0f) moveDirection = 2;
      break;
    case 2:
      MoveTo(at + platform::Vec2{kStep, 0.0f});
      if (Position().x >= 320.0f) moveDirection = 3;
      break;
    default:
      if (StepHome()) moveDirection = 1;
      break;
  }
}

void TutorialThree::Step() {
  const platform::Vec2 at = Position();
  switch (moveDirection) {
    case 1:
      MoveTo(at + platform::Vec2{kStep, 0.0f});
      if (Position().x >= 155.0f) moveDirection = 2;
      break;
    case 2:
      MoveTo(at - platform::Vec2{kStep, 0.0f});
      if (Position().x < 55.0f) moveDirection = 3;
      break;
    case 3:
      MoveTo(at - platform::Vec2{0.0f, kStep});
      if (Position().y < -370.0f) moveDirection = 4;
      break;
    case 4:
      MoveTo(at + platform::Vec2{0.0f, kStep});
      if (Position().y > -270.0f) moveDirection = 5;
      break;
    default:
      if (StepHome()) moveDirection = 1;
      break;
  }
}

void TutorialFour::Awake() {
  centerRot = EulerZ(_HandImg);
  centerRot2 = EulerZ(_HandImg2);
}

void TutorialFour::Restart() {
  angle_ = centerRot;
  angle2_ = centerRot2;
  SetEulerZ(_HandImg, angle_);
  SetEulerZ(_HandImg2, angle2_);
}

void TutorialFour::Step() {
  if (moveDirection == 1) {
    Turn(-kStep);
    if (angle_ <= 240.0f) moveDirection = 2;
  } else {
    Turn(kStep);
    // A step of 3 from 355 or below reaches 358 at most, so this limit is seen before the angle
    // can wrap to 0.
    if (angle_ > 355.0f) moveDirection = 1;
  }
}

void TutorialFour::Turn(float degrees) {
  // Angles are kept in 0..360, as the engine reads them back.
  angle_ = std::fmod(angle_ + degrees + 360.0f, 360.0f);
  // fmod keeps the sign of its first argument; with 360 added beforehand, 1 - 3 comes out as 358
  // instead of -2.
  angle2_ = std::fmod(angle2_ + degrees + 360.0f, 360.0f);
  SetEulerZ(_HandImg, angle_);
  SetEulerZ(_HandImg2, angle2_);
}

}  // namespace game
