#pragma once
// The tutorial's animated hands. While its object is shown, each moves its
// hand image by 3 units every 0.02 s of real time along a fixed loop, and
// starts the loop over from the hand's first place whenever it is shown again.
//   TutorialTwo    left to x <= 120, right to x >= 320, back to the start
//   TutorialThree  right to x >= 155, left to x < 55, down to y < -370,
//                  up to y > -270, back to the start
//   TutorialFour   both hands turn together: -3 degrees until the first is at
//                  240 or less, then +3 until it is above 355

#include "platform/component.h"
#include "platform/math.h"
#include "platform/routine.h"

namespace platform {
class GameObject;
class RectTransform;
}  // namespace platform

namespace game {

// Runs Step every 0.02 s of real time while shown; Restart when shown.
class TutorialHandMotion : public platform::Component {
 public:
  static constexpr float kStep = 3.0f;
  static constexpr double kStepSeconds = 0.02;
  int moveDirection = 1;
  // One step of the loop; public so the loop can be checked on its own.
  virtual void Step() = 0;

 protected:
  void OnEnable() override;
  virtual void Restart() = 0;

 private:
  platform::Routine Loop();
};

// A hand that slides inside its canvas (positions are anchored positions).
class SlidingHand : public TutorialHandMotion {
 public:
  platform::GameObject* _HandImg = nullptr;
  platform::RectTransform* handTrans = nullptr;
  platform::Vec2 centerPos{0.0f};  // the start position, taken when created

 protected:
  void Awake() override;
  void Restart() override;
  platform::Vec2 Position() const;
  void MoveTo(platform::Vec2 position);
  // Moves toward the start; true once there.
  bool StepHome();
};

class TutorialTwo : public SlidingHand {
 public:
  void Step() override;
};

class TutorialThree : public SlidingHand {
 public:
  void Step() override;
};

class TutorialFour : public TutorialHandMotion {
 public:
  platform::GameObject* _HandImg = nullptr;
  platform::GameObject* _HandImg2 = nullptr;
  float centerRot = 0.0f;  // the hands' start angles, taken when created
  float centerRot2 = 0.0f;
  void Step() override;
  float angle() const { return angle_; }

 protected:
  void Awake() override;
  void Restart() override;

 private:
  void Turn(float degrees);
  float angle_ = 0.0f;
  float angle2_ = 0.0f;
};

}  // namespace game
