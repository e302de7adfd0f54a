// The shipped resize script in a real window: a stage started at 540x960, the
// window turned to 1280x720 in play, the way out to the stage list, which is
// fitted to the new window, and the wheel that moves it on and back.

#include <gtest/gtest.h>

#include "data/game_kinds.h"
#include "mode_select/scroll_controller.h"
#include "platform/ui.h"
#include "scenes/play_launcher.h"
#include "tests/sdl/scripted_window.h"

namespace {

// Frames of the script's steps at 40 frames a second.
constexpr int kResized = 100;      // 2.0 s
constexpr int kOnTheList = 270;    // the exits at 4 and 5 s
constexpr int kWheeledOn = 300;    // 7.0 s
constexpr int kWheeledBack = 340;  // 8.0 s

class ResizeScriptTest : public platform::sdl::testing::ScriptedWindowTest {
 protected:
  void SetUp() override {
    OpenWithScript("play_resize_leave_to_stages.txt");
    game::LaunchGame(game->engine(), game::PlayChoice{game::PlayChoice::Kind::Stage, 3, 1, 1});
  }

  platform::Engine& engine() { return game->engine(); }
  platform::Rect RectOf(const char* name) {
    return engine().Find(name)->GetComponent<platform::RectTransform>()->CanvasRect();
  }
  // How far the list has moved from its start.
  float Travel() { return static_cast<float>(List()->index()) * List()->rowHeight() + List()->offset(); }
  const game::ScrollController* List() {
    for (const auto& object : engine().objects()) {
      const auto* list = object->GetComponent<game::ScrollController>();
      if (list != nullptr && object->activeInHierarchy()) return list;
    }
    return nullptr;
  }
};

TEST_F(ResizeScriptTest, TheStageListAfterTheResizeFitsTheWindowAndTheWheelMovesIt) {
  ASSERT_EQ(engine().screen().width, 540);
  RunScriptTo(kResized, false);
  EXPECT_EQ(engine().screen().width, 1280);
  EXPECT_EQ(engine().screen().height, 720);

  RunScriptTo(kOnTheList, false);
  ASSERT_EQ(engine().activeScene(), game::eSCENE_STAGESELECT);
  const platform::Rect canvas = RectOf("Canvas");
  EXPECT_NEAR(canvas.size().y, 1280.0f, 0.5f) << "the reference's height, as a fresh start at 1280x720";
  EXPECT_NEAR(canvas.size().x, 1280.0f * 1280.0f / 720.0f, 0.5f);
  EXPECT_LE(RectOf("StageLists").max.y, RectOf("SizeTabs").min.y);
  ASSERT_NE(List(), nullptr);
  EXPECT_EQ(List()->index(), 0);

  RunScriptTo(kWheeledOn, false);
  EXPECT_FLOAT_EQ(Travel(), 2.0f * List()->rowHeight());
  RunScriptTo(kWheeledBack, false);
  EXPECT_FLOAT_EQ(Travel(), 0.0f);
}

}  // namespace
