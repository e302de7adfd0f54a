#include "platform/mouse_fingers.h"

#include <gtest/gtest.h>

namespace {

using platform::MouseButton;
using platform::MouseFingers;
using platform::TouchPhase;
using platform::Vec2;

class MouseFingersTest : public ::testing::Test {
 protected:
  void SetUp() override { mouse.SetScreenSize(Vec2{540.0f, 960.0f}); }
  // One frame: the mouse advances, then the touches are emitted.
  const std::vector<platform::Touch>& Frame() {
    input.BeginFrame();
    mouse.BeginFrame();
    touches.Emit(input);
    return input.touches();
  }
  platform::TouchTracker touches;
  MouseFingers mouse{touches};
  platform::Input input;
  const Vec2 centre{270.0f, 480.0f};
};

TEST_F(MouseFingersTest, LeftButtonIsTheFirstFinger) {
  mouse.Press(MouseButton::Left, {100, 100});
  ASSERT_EQ(Frame().size(), 1u);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  mouse.Move({130, 100});
  EXPECT_EQ(Frame()[0].deltaPosition, (Vec2{30, 0}));
  mouse.Press(MouseButton::Right, {0, 0});        // ignored while the left button holds a finger
  mouse.Release(MouseButton::Right, {130, 100});  // not the button that holds it
  mouse.Release(MouseButton::Left, {130, 100});
  ASSERT_EQ(Frame().size(), 1u);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Frame().empty());
}

TEST_F(MouseFingersTest, RightDragHoldsTwoFingersMirroredThroughTheCentre) {
  mouse.Press(MouseButton::Right, {370, 480});
  ASSERT_EQ(Frame().size(), 2u);
  EXPECT_EQ(input.GetTouch(1).position, (Vec2{170, 480}));
  // Circling the centre a quarter turn twists both fingers.
  mouse.Move({270, 580});
  const auto& moved = Frame();
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(moved[0].position, (Vec2{270, 580}));
  EXPECT_EQ(moved[1].position, (Vec2{270, 380}));
  EXPECT_EQ(moved[1].phase, TouchPhase::Moved);
  mouse.Release(MouseButton::Right, {270, 580});
  const auto& ended = Frame();
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
  EXPECT_EQ(ended[1].phase, TouchPhase::Ended);
}

float Spread(const std::vector<platform::Touch>& touches) {
  return glm::distance(touches[0].position, touches[1].position);
}

// A wheel pinch: both fingers land about the centre, then each frame takes one
// queued step, then they lift, then a frame with no fingers.
TEST_F(MouseFingersTest, WheelStepsArePinchesOneStepPerFrame) {
  mouse.Wheel(2);
  const auto& landed = Frame();
  ASSERT_EQ(landed.size(), 2u);
  EXPECT_EQ(landed[0].phase, TouchPhase::Began);
  EXPECT_EQ(landed[1].phase, TouchPhase::Began);
  EXPECT_EQ((landed[0].position + landed[1].position) * 0.5f, centre);
  EXPECT_FLOAT_EQ(Spread(landed), 2.0f * MouseFingers::kPinchNear);
  for (int step = 1; step <= 2; ++step) {
    const auto& moved = Frame();
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_EQ(moved[1].phase, TouchPhase::Moved);
    EXPECT_FLOAT_EQ(Spread(moved),
                    2.0f * MouseFingers::kPinchNear + static_cast<float>(step) * MouseFingers::kPinchStep);
  }
  const auto& lifted = Frame();
  ASSERT_EQ(lifted.size(), 2u);
  EXPECT_EQ(lifted[0].phase, TouchPhase::Ended);
  EXPECT_EQ(lifted[1].phase, TouchPhase::Ended);
  EXPECT_TRUE(Frame().empty());
  EXPECT_TRUE(Frame().empty());
}

// Every step reaches the game as a wheel step, pinching or not; a screen that
// scrolls with the wheel gets the steps and no fingers.
TEST_F(MouseFingersTest, WheelStepsAreCountedAndPinchOnlyWhenAsked) {
  mouse.Wheel(2);
  mouse.Wheel(-5);
  EXPECT_EQ(mouse.TakeWheelSteps(), -3);
  EXPECT_EQ(mouse.TakeWheelSteps(), 0);
  EXPECT_EQ(Frame().size(), 2u) << "pinching by default";

  platform::TouchTracker quiet;
  MouseFingers scrolling{quiet};
  scrolling.SetWheelPinches(false);
  scrolling.Wheel(-4);
  scrolling.BeginFrame();
  input.BeginFrame();
  quiet.Emit(input);
  EXPECT_TRUE(input.touches().empty());
  EXPECT_EQ(scrolling.TakeWheelSteps(), -4);
}

// What the game sees of a run of wheel input: the finger distance change summed
// over the pinches, in steps, and how many pinches it took.
TEST_F(MouseFingersTest, WheelInputBecomesPinchesThatNeverCrossTheFingers) {
  const struct {
    const char* name;
    std::vector<int> wheel;  // given before the first frame
    float steps;
    int pinches;
  } cases[] = {
      {"one step away", {1}, 1.0f, 1},
      {"one step toward", {-1}, -1.0f, 1},
      {"more than one pinch holds", {5}, 5.0f, 2},
      {"toward, in two pinches", {-4}, -4.0f, 2},
      {"a flick is capped", {50}, static_cast<float>(MouseFingers::kMaxQueuedSteps), 4},
      {"steps that cancel", {3, -3}, 0.0f, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    for (const int steps : c.wheel) mouse.Wheel(steps);
    float change = 0.0f;
    float previous = 0.0f;
    int pinches = 0;
    for (int frame = 0, empty = 0; frame < 100 && empty < 2; ++frame) {
      const auto& fingers = Frame();
      if (fingers.empty()) {
        ++empty;
        continue;
      }
      empty = 0;
      ASSERT_EQ(fingers.size(), 2u);
      const float spread = Spread(fingers);
      EXPECT_GT(fingers[1].position.x, fingers[0].position.x);  // the fingers keep their sides
      if (fingers[1].phase == TouchPhase::Began) ++pinches;
      if (fingers[1].phase == TouchPhase::Moved) change += spread - previous;
      previous = spread;
    }
    EXPECT_FLOAT_EQ(change / MouseFingers::kPinchStep, c.steps);
    EXPECT_EQ(pinches, c.pinches);
  }
}

// Scrolling back while a pinch spreads ends it; the rest closes in a new pinch.
TEST_F(MouseFingersTest, WheelTurnedBackMidPinchStartsAClosingPinch) {
  mouse.Wheel(2);
  Frame();
  const float afterOneStep = Spread(Frame());
  mouse.Wheel(-3);  // one step was still queued: two toward remain
  EXPECT_EQ(Frame()[1].phase, TouchPhase::Ended);
  EXPECT_FLOAT_EQ(afterOneStep, 2.0f * MouseFingers::kPinchNear + MouseFingers::kPinchStep);
  EXPECT_TRUE(Frame().empty());
  EXPECT_FLOAT_EQ(Spread(Frame()), 2.0f * MouseFingers::kPinchFar);
  EXPECT_FLOAT_EQ(Spread(Frame()), 2.0f * MouseFingers::kPinchFar - MouseFingers::kPinchStep);
  EXPECT_FLOAT_EQ(Spread(Frame()), 2.0f * MouseFingers::kPinchFar - 2.0f * MouseFingers::kPinchStep);
  EXPECT_EQ(Frame()[1].phase, TouchPhase::Ended);
}

TEST_F(MouseFingersTest, WheelIsIgnoredWhileAButtonHoldsFingers) {
  mouse.Press(MouseButton::Left, {100, 100});
  Frame();
  mouse.Wheel(3);
  mouse.Release(MouseButton::Left, {100, 100});
  Frame();
  for (int frame = 0; frame < 4; ++frame) EXPECT_TRUE(Frame().empty());
}

TEST_F(MouseFingersTest, CancelLiftsEveryFingerAndForgetsQueuedSteps) {
  mouse.Press(MouseButton::Right, {300, 300});
  mouse.Wheel(3);
  Frame();
  mouse.Cancel();
  const auto& ended = Frame();
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(Frame().empty());
  EXPECT_TRUE(Frame().empty());
  mouse.Press(MouseButton::Left, {10, 10});  // usable again
  EXPECT_EQ(Frame().size(), 1u);
}

}  // namespace
