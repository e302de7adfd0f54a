// The stage list in the real scene: a finger's drag, the wheel (a fast one
// too), a flick and a new touch, and a hidden tab, as the rows and their stage
// numbers show them.

#include <gtest/gtest.h>

#include "platform/mouse_fingers.h"
#include "tests/mode_select/stage_select_fixture.h"

namespace game::testing {
namespace {

constexpr platform::Vec2 kListPoint{360.0f, 600.0f};

class StageListScrollTest : public StageSelectTest {
 protected:
  StageListScrollTest() { OpenScreen(); }

  ScrollController& List3() { return List(3); }
  // How far the list has moved from its start.
  float Travel() { return static_cast<float>(List3().index()) * List3().rowHeight() + List3().offset(); }
  int FirstStageOfRowObject(int rowObject) { return Row(3, rowObject)._buttons.front()->_number; }

  // A finger dragging `pixels` upward in steps of `step`, still down at the end.
  platform::Vec2 DragUp(float pixels, float step = 17.0f) {
    platform::Vec2 at = kListPoint;
    game.TouchDown(0, at);
    game.RunFrames(1);
    for (float moved = 0.0f; moved < pixels - 0.01f; moved += step) {
      at.y += step;
      game.TouchMove(0, at);
      game.RunFrames(1);
    }
    return at;
  }
};

TEST_F(StageListScrollTest, ADragOfTwoAndAHalfRowsShowsRowTwoOnTheFirstRowObject) {
  const float h = List3().rowHeight();
  DragUp(2.5f * h);
  EXPECT_EQ(List3().index(), 2);
  EXPECT_NEAR(List3().offset(), 0.5f * h, 0.01f);
  EXPECT_EQ(FirstStageOfRowObject(0), 11);
  EXPECT_EQ(FirstStageOfRowObject(5), 36);
}

TEST_F(StageListScrollTest, WheelStepsMoveByWholeRowsBothWays) {
  game.MouseWheel(-3);
  game.RunFrames(1);
  EXPECT_FLOAT_EQ(Travel(), 3.0f * List3().rowHeight());
  // A whole row's offset stays: the shift comes only past it.
  EXPECT_EQ(List3().index(), 2);
  EXPECT_EQ(FirstStageOfRowObject(0), 11);
  EXPECT_EQ(engine.input().touchCount(), 0) << "on this screen the wheel does not pinch";
  game.MouseWheel(2);
  game.RunFrames(1);
  EXPECT_FLOAT_EQ(Travel(), List3().rowHeight());
}

// A burst of more wheel steps than the list has rows: the end rows are in view
// at once and stay, with no empty list springing back; and the same way back.
TEST_F(StageListScrollTest, AFastWheelStopsWithTheEndRowsInView) {
  const auto inView = [this](int stage) {
    const ButtonManager* button = Button(3, stage);
    return button != nullptr &&
           List3()._viewPort->CanvasRect().Contains(
               button->gameObject()->GetComponent<platform::RectTransform>()->CanvasRect().center());
  };
  // A flung wheel: ten steps a frame for thirty frames, three times the list.
  const auto burst = [this](int steps) {
    for (int frame = 0; frame < 30; ++frame) {
      game.MouseWheel(steps);
      game.RunFrames(1);
    }
  };
  burst(-10);
  EXPECT_EQ(List3().index(), List3().maxIndex());
  EXPECT_TRUE(inView(kStageCount));
  const float end = Travel();
  game.RunFrames(10);
  EXPECT_EQ(Travel(), end);
  EXPECT_TRUE(inView(kStageCount));

  burst(10);
  EXPECT_EQ(Travel(), 0.0f);
  EXPECT_TRUE(inView(1));
  game.RunFrames(10);
  EXPECT_EQ(Travel(), 0.0f);
}

TEST_F(StageListScrollTest, AFlickKeepsGoingAfterReleaseAndANewTouchStopsItAtOnce) {
  const platform::Vec2 end = DragUp(200.0f, 40.0f);
  game.TouchUp(0, end);
  game.RunFrames(1);
  const float released = Travel();
  game.RunFrames(10);
  const float coasted = Travel();
  EXPECT_GT(coasted, released + 100.0f);

  game.TouchDown(1, platform::Vec2{100.0f, 1200.0f});  // anywhere on the screen
  game.RunFrames(1);
  EXPECT_EQ(List3().speed(), 0.0f);
  const float stopped = Travel();
  game.RunFrames(5);
  EXPECT_EQ(Travel(), stopped);
}

TEST_F(StageListScrollTest, LettingGoAfterHoldingStillDoesNotFling) {
  const platform::Vec2 end = DragUp(200.0f, 40.0f);
  game.RunFrames(3);  // held still
  game.TouchUp(0, end);
  game.RunFrames(1);
  const float released = Travel();
  game.RunFrames(10);
  EXPECT_EQ(Travel(), released);
}

TEST_F(StageListScrollTest, AHiddenTabComesBackWithoutSpeed) {
  const platform::Vec2 end = DragUp(200.0f, 40.0f);
  game.TouchUp(0, end);
  game.RunFrames(1);
  ASSERT_NE(List3().speed(), 0.0f);
  screen.buttons->ShowSizeTab(0);
  game.RunFrames(1);
  screen.buttons->ShowSizeTab(1);
  EXPECT_EQ(List3().speed(), 0.0f);
}

TEST_F(StageListScrollTest, OffTheScreenTheWheelPinchesAgain) {
  EXPECT_FALSE(engine.input().wheelPinches);
  screen.buttons->gameObject()->SetActive(false);
  EXPECT_TRUE(engine.input().wheelPinches);
}

}  // namespace
}  // namespace game::testing
