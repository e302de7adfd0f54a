/*
 * Lays out a canvas in a headless game, touches it and checks rectangles, clicks and scrolling,
 * then checks the touch tracker on its own. The fixture sets a 540x960 screen and builds the
 * canvas; MakeButton adds buttons placed in canvas units, and Screen turns those units into the
 * pixels that touches use. Touches take effect as frames run, so the tests advance the game
 * between the steps of a gesture.
 */
#include <gtest/gtest.h>

#include "platform/headless/headless_game.h"

namespace {

using platform::Vec2;

class UiTest : public ::testing::Test {
 protected:
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  platform::GameObject* canvasObject = nullptr;

  void SetUp() override {
    engine.screen().width = 540;
    engine.screen().height = 960;
    canvasObject = engine.CreateObject("Canvas");
    canvasObject->AddComponent<platform::RectTransform>();
    canvasObject->AddComponent<platform::Canvas>();
    canvasObject->AddComponent<platform::CanvasScaler>();
  }

  // A button of `size` centred at `centre` (canvas units) under `parent`.
  platform::Button* MakeButton(const char* name, Vec2 centre, Vec2 size, int* clicks,
                               platform::GameObject* parent = nullptr) {
    platform::GameObject* object = engine.CreateObject(name, parent != nullptr ? parent : canvasObject);
    auto* rect = object->AddComponent<platform::RectTransform>();
    // Both anchors sit on the parent's lower left corner, so the position counts from there and
    // sizeDelta is the whole size, not a difference from the parent's.
    rect->anchorMin = rect->anchorMax = Vec2{0.0f};
    rect->anchoredPosition = centre;
    rect->sizeDelta = size;
    object->AddComponent<platform::Image>();
    auto* button = object->AddComponent<platform::Button>();
    // The button keeps the pointer, so the counter must live as long as the button can be clicked.
    button->AddOnClick([clicks] { ++*clicks; });
    return button;
  }

  // Canvas units to screen pixels (720x1280 reference on 540x960: 0.75).
  static Vec2 Screen(Vec2 canvas) { return canvas * 0.75f; }
};

TEST_F(UiTest, ScalerKeepsTheReferenceOnAMatchingScreen) {
  const auto* canvas = canvasObject->GetComponent<platform::Canvas>();
  // 540 / 720 and 960 / 1280 are both 0.75, so width and height agree on the scale.
  EXPECT_NEAR(canvas->scaleFactor(), 0.75f, 1e-6f);
  EXPECT_NEAR(canvas->size().x, 720.0f, 1e-3f);
  EXPECT_NEAR(canvas->size().y, 1280.0f, 1e-3f);
}

TEST_F(UiTest, AnchorsOffsetsPivotAndScalePlaceRectangles) {
  platform::GameObject* panel = engine.CreateObject("panel", canvasObject);
  auto* rect = panel->AddComponent<platform::RectTransform>();
  rect->anchorMin = Vec2{0.0f, 1.0f};
  rect->anchorMax = Vec2{1.0f, 1.0f};
  rect->pivot = Vec2{0.5f, 1.0f};
  rect->anchoredPosition = Vec2{0.0f, -20.0f};
  rect->sizeDelta = Vec2{-40.0f, 200.0f};
  // The anchors span the parent's top edge, so the width is 720 - 40 = 680 about x = 360, from 20
  // to 700. The pivot is the top edge, 20 below 1280, and 200 of height reach down to 1060.
  platform::Rect placed = rect->CanvasRect();
  EXPECT_FLOAT_EQ(placed.min.x, 20.0f);
  EXPECT_FLOAT_EQ(placed.max.x, 700.0f);
  EXPECT_FLOAT_EQ(placed.max.y, 1260.0f);
  EXPECT_FLOAT_EQ(placed.min.y, 1060.0f);
  panel->SetLocalScale(platform::Vec3{0.5f});  // about the pivot (top centre)
  // Half of 680 by 200 is 340 by 100. The top centre stays at (360, 1260), which gives 190 to 530
  // across and 1160 as the lower edge.
  placed = rect->CanvasRect();
  EXPECT_FLOAT_EQ(placed.min.x, 190.0f);
  EXPECT_FLOAT_EQ(placed.max.x, 530.0f);
  EXPECT_FLOAT_EQ(placed.max.y, 1260.0f);
  EXPECT_FLOAT_EQ(placed.min.y, 1160.0f);
}

TEST_F(UiTest, TapsClickTheTopmostButtonInSiblingOrder) {
  int under = 0;
  int over = 0;
  // This button covers x from 260 to 460 and the next one 300 to 500, so 420 hits both and 270
  // just this one. The later sibling is on top.
  MakeButton("under", Vec2{360, 640}, Vec2{200, 100}, &under);
  platform::Button* top = MakeButton("over", Vec2{400, 640}, Vec2{200, 100}, &over);
  game.Tap(Screen(Vec2{420, 640}));
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 0);
  game.Tap(Screen(Vec2{270, 640}));  // only the lower one is there
  EXPECT_EQ(under, 1);
  top->SetInteractable(false);
  game.Tap(Screen(Vec2{420, 640}));  // a disabled button still blocks what is under it
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 1);
  top->gameObject()->SetActive(false);
  game.Tap(Screen(Vec2{420, 640}));
  EXPECT_EQ(under, 2);
}

TEST_F(UiTest, ReleasingAwayFromTheButtonIsNoClick) {
  int clicks = 0;
  MakeButton("b", Vec2{360, 640}, Vec2{100, 100}, &clicks);
  game.TouchDown(0, Screen(Vec2{360, 640}));
  game.RunFrames(1);
  EXPECT_TRUE(engine.ui().IsPointerOverUi(0));
  // The button ends at y = 690, so a release at 900 is outside it.
  game.TouchMove(0, Screen(Vec2{360, 900}));
  game.RunFrames(1);
  game.TouchUp(0, Screen(Vec2{360, 900}));
  game.RunFrames(1);
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiTest, DraggingAScrollViewMovesItsContentAndCancelsTheClick) {
  platform::GameObject* view = engine.CreateObject("view", canvasObject);
  auto* viewRect = view->AddComponent<platform::RectTransform>();
  viewRect->anchorMin = viewRect->anchorMax = Vec2{0.0f};
  viewRect->pivot = Vec2{0.0f};
  viewRect->sizeDelta = Vec2{720, 600};
  view->AddComponent<platform::Image>();
  view->AddComponent<platform::RectMask>();
  auto* scroll = view->AddComponent<platform::ScrollRect>();
  platform::GameObject* content = engine.CreateObject("content", view);
  auto* contentRect = content->AddComponent<platform::RectTransform>();
  // With anchor and pivot at the top left, anchoredPosition.y starts at 0 and grows as the content
  // moves up. It can reach 3000 - 600 = 2400, the bound checked at the end.
  contentRect->anchorMin = contentRect->anchorMax = contentRect->pivot = Vec2{0.0f, 1.0f};
  contentRect->sizeDelta = Vec2{720, 3000};
  scroll->content = contentRect;
  int clicks = 0;
  // The button is a child of the view, not of the content, and covers the place touched. The press
  // lands on it, yet the drag must still reach the scroll view above it in the tree.
  MakeButton("row", Vec2{360, 300}, Vec2{600, 100}, &clicks, view);

  game.TouchDown(0, Screen(Vec2{360, 300}));
  game.RunFrames(1);
  // The finger rises 40 units a frame, 200 in all. The check for more than 150 leaves room for the
  // content to lag behind the finger.
  for (int step = 1; step <= 5; ++step) {
    game.TouchMove(0, Screen(Vec2{360.0f, 300.0f + 40.0f * static_cast<float>(step)}));
    game.RunFrames(1);
  }
  EXPECT_TRUE(scroll->dragging());
  game.TouchUp(0, Screen(Vec2{360, 500}));
  game.RunFrames(1);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(contentRect->anchoredPosition.y, 150.0f);
  // Inertia carries it on, then it comes to rest inside its bounds.
  const float released = contentRect->anchoredPosition.y;
  // Six seconds are enough for the motion to die out, so the velocity is expected to be zero and
  // not merely small.
  game.RunSeconds(6.0);
  EXPECT_GT(contentRect->anchoredPosition.y, released);
  EXPECT_LE(contentRect->anchoredPosition.y, 2400.0f + 0.5f);
  EXPECT_FLOAT_EQ(scroll->velocity.y, 0.0f);
}

TEST(TouchTracker, QuickTapStillShowsBeganThenEnded) {
  platform::TouchTracker tracker;
  platform::Input input;
  tracker.Press(0, Vec2{10, 10});
  tracker.Move(0, Vec2{30, 10});
  tracker.Release(0, Vec2{30, 10});
  // Press, move and release all came before this frame. Emit shows the press at its own place
  // first and holds the rest back, so the tap is not lost.
  tracker.Emit(input);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, platform::TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, Vec2(10, 10));
  tracker.Emit(input);
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, platform::TouchPhase::Ended);
  // The held back move from x = 10 to 30 arrives together with the release, as a delta of 20.
  EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(20, 0));
  tracker.Emit(input);
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(TouchTracker, HeldFingersMoveOrStayStill) {
  platform::TouchTracker tracker;
  platform::Input input;
  tracker.Press(0, Vec2{0, 0});
  tracker.Press(1, Vec2{100, 0});
  // Uses up the Began phase of both fingers, so the next Emit can show how each one is held.
  tracker.Emit(input);
  tracker.Move(1, Vec2{110, 5});
  tracker.Emit(input);
  ASSERT_EQ(input.touchCount(), 2);
  EXPECT_EQ(input.GetTouch(0).phase, platform::TouchPhase::Stationary);
  EXPECT_EQ(input.GetTouch(1).phase, platform::TouchPhase::Moved);
  EXPECT_EQ(input.GetTouch(1).deltaPosition, Vec2(10, 5));
}

}  // namespace
