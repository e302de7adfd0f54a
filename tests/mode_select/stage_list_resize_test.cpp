// The stage select after the window's size changed, opened before the resize
// or after it: the list sits between the size tabs and the small buttons, on
// the screen, starts at stage 1, and the wheel and a drag move it.

#include <gtest/gtest.h>

#include <ostream>

#include "tests/mode_select/stage_select_fixture.h"

namespace game::testing {
namespace {

struct ResizeCase {
  const char* name;
  bool openBeforeResize;  // else left for the main menu and opened again after it
  int width;
  int height;
};
void PrintTo(const ResizeCase& c, std::ostream* out) { *out << c.name; }

class StageListResizeTest : public StageSelectTest, public ::testing::WithParamInterface<ResizeCase> {
 protected:
  // Starts on a portrait window and resizes it as the case says.
  void OpenResized() {
    const ResizeCase& c = GetParam();
    game.ResizeScreen(540, 960);
    OpenScreen();
    if (!c.openBeforeResize) {
      engine.LoadScene(eSCENE_MAIN);
      game.RunFrames(2);
    }
    game.ResizeScreen(c.width, c.height);
    game.RunFrames(1);
    if (!c.openBeforeResize) OpenScreen();
  }

  platform::Rect RectOf(const char* name) {
    return engine.Find(name)->GetComponent<platform::RectTransform>()->CanvasRect();
  }
  platform::Rect RectOf(const ButtonManager* button) {
    return button->gameObject()->GetComponent<platform::RectTransform>()->CanvasRect();
  }
  static bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
    return inner.min.x >= outer.min.x - 0.5f && inner.min.y >= outer.min.y - 0.5f &&
           inner.max.x <= outer.max.x + 0.5f && inner.max.y <= outer.max.y + 0.5f;
  }
  float Travel() { return static_cast<float>(List(3).index()) * List(3).rowHeight() + List(3).offset(); }
};

TEST_P(StageListResizeTest, TheListFitsBetweenTheTabsAndTheButtonsAndReachesStageOne) {
  OpenResized();
  const platform::Rect canvas = RectOf("Canvas");
  const platform::Rect list = RectOf("StageLists");
  EXPECT_TRUE(Inside(list, canvas)) << "the list is on the screen";
  EXPECT_LE(list.max.y, RectOf("SizeTabs").min.y) << "below the size tabs";
  EXPECT_LE(RectOf("Title").max.y, canvas.max.y);
  EXPECT_GE(list.min.y, RectOf("GoldWindowBt").max.y) << "above the small buttons";
  ButtonManager* first = Button(3, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Inside(RectOf(first), list)) << "stage 1 shows at the top of the list";
}

TEST_P(StageListResizeTest, TheWheelAndADragMoveTheList) {
  OpenResized();
  game.MouseWheel(-3);
  game.RunFrames(1);
  EXPECT_FLOAT_EQ(Travel(), 3.0f * List(3).rowHeight());
  game.MouseWheel(3);
  game.RunFrames(1);
  EXPECT_FLOAT_EQ(Travel(), 0.0f);

  // A finger in the middle of the list, up by two rows in screen pixels.
  const platform::Vec2 from = ScreenPoint(engine.Find("StageLists"));
  const float rowPixels = List(3).rowHeight() * engine.Find("Canvas")->GetComponent<platform::Canvas>()->scaleFactor();
  game.TouchDown(0, from);
  game.RunFrames(1);
  for (int step = 1; step <= 10; ++step) {
    game.TouchMove(0, from + platform::Vec2{0.0f, rowPixels * 0.2f * static_cast<float>(step)});
    game.RunFrames(1);
  }
  EXPECT_NEAR(Travel(), 2.0f * List(3).rowHeight(), 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, StageListResizeTest,
                         ::testing::Values(ResizeCase{"open_then_landscape_1280x720", true, 1280, 720},
                                           ResizeCase{"landscape_1280x720_then_open", false, 1280, 720},
                                           ResizeCase{"open_then_wide_1920x1080", true, 1920, 1080},
                                           ResizeCase{"tall_720x1600_then_open", false, 720, 1600}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
