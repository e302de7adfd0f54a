#include "platform/sdl/mouse_fingers.h"

#include <gtest/gtest.h>

namespace {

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
  platform::sdl::MouseFingers mouse{touches};
  platform::Input input;
  const Vec2 centre{270.0f, 480.0f};
};

TEST_F(MouseFingersTest, LeftButtonIsTheFirstFinger) {
  mouse.LeftDown({100, 100});
  ASSERT_EQ(Frame().size(), 1u);
  EXPECT_EQ(input.GetTouch(0).fingerId, 0);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  mouse.Move({130, 100});
  EXPECT_EQ(Frame()[0].deltaPosition, (Vec2{30, 0}));
  mouse.RightDown({0, 0});  // ignored while the left button holds a finger
  mouse.LeftUp({130, 100});
  ASSERT_EQ(Frame().size(), 1u);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Frame().empty());
}

TEST_F(MouseFingersTest, RightDragHoldsTwoFingersMirroredThroughTheCentre) {
  mouse.RightDown({370, 480});
  ASSERT_EQ(Frame().size(), 2u);
  EXPECT_EQ(input.GetTouch(1).position, (Vec2{170, 480}));
  // Circling the centre a quarter turn twists both fingers.
  mouse.Move({270, 580});
  const auto& moved = Frame();
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(moved[0].position, (Vec2{270, 580}));
  EXPECT_EQ(moved[1].position, (Vec2{270, 380}));
  EXPECT_EQ(moved[1].phase, TouchPhase::Moved);
  mouse.RightUp({270, 580});
  const auto& ended = Frame();
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
  EXPECT_EQ(ended[1].phase, TouchPhase::Ended);
}

// A wheel step: both fingers land, move apart (or together), lift, then a frame with no fingers.
// Queued steps follow one another.
TEST_F(MouseFingersTest, WheelStepsArePinchesOneAfterAnother) {
  const auto spread = [&]() { return glm::distance(input.GetTouch(0).position, input.GetTouch(1).position); };
  mouse.Wheel(2);
  const float start = 2.0f * platform::sdl::MouseFingers::kPinchStart;
  ASSERT_EQ(Frame().size(), 2u);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(spread(), start);
  EXPECT_EQ((input.GetTouch(0).position + input.GetTouch(1).position) * 0.5f, centre);
  Frame();
  EXPECT_FLOAT_EQ(spread(), start + platform::sdl::MouseFingers::kPinchStep);  // away from the player: zoom in
  ASSERT_EQ(Frame().size(), 2u);
  EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
  EXPECT_TRUE(Frame().empty());
  Frame();  // the second step
  Frame();
  EXPECT_FLOAT_EQ(spread(), start + platform::sdl::MouseFingers::kPinchStep);
  Frame();
  EXPECT_TRUE(Frame().empty());
  EXPECT_TRUE(Frame().empty());
  mouse.Wheel(-1);  // toward the player: the fingers close
  Frame();
  Frame();
  EXPECT_FLOAT_EQ(spread(), start - platform::sdl::MouseFingers::kPinchStep);
}

TEST_F(MouseFingersTest, CancelLiftsEveryFingerAndForgetsQueuedSteps) {
  mouse.RightDown({300, 300});
  mouse.Wheel(3);
  Frame();
  mouse.Cancel();
  const auto& ended = Frame();
  ASSERT_EQ(ended.size(), 2u);
  EXPECT_EQ(ended[0].phase, TouchPhase::Ended);
  EXPECT_TRUE(Frame().empty());
  EXPECT_TRUE(Frame().empty());
  mouse.LeftDown({10, 10});  // usable again
  EXPECT_EQ(Frame().size(), 1u);
}

}  // namespace
