// The shipped stage-select script, played in a real (offscreen) window with
// mouse events: a drag up to stage 40, the wheel on by two rows, the wheel and
// a drag back to the top, then a tap on stage 1, which starts it; the turn
// that clears it, and the result's Stages button back to the list, where the
// next-stage marker has moved on.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "mode_select/scroll_controller.h"
#include "mode_select/stage_button.h"
#include "mode_select/stage_row.h"
#include "platform/files.h"
#include "platform/input_script.h"
#include "scenes/play_launcher.h"
#include "tests/sdl/scripted_window.h"

namespace {

// Frames of the script's steps at 40 frames a second.
constexpr int kAfterDrag = 70;    // 0.5-1.3 s
constexpr int kAfterWheel = 110;  // 2.0 s
constexpr int kBackAtTop = 210;   // 3.0-4.3 s
constexpr int kAfterTap = 240;    // 5.5 s
constexpr int kCleared = 440;     // the turn at 8 s, the result shown
constexpr int kBackOnList = 540;  // Stages at 11.5 s

class StageSelectScriptTest : public platform::sdl::testing::ScriptedWindowTest {
 protected:
  void SetUp() override {
    OpenWithScript("stage_select_scroll_play.txt");
    game::LaunchGame(game->engine(), game::PlayChoice{game::PlayChoice::Kind::StageSelect, 3, 1, 1});
  }

  void RunTo(int frame) { RunScriptTo(frame, false); }
  // The 3x3x3 list, shown on a first run.
  const game::ScrollController* List() {
    for (const auto& object : game->engine().objects()) {
      const auto* list = object->GetComponent<game::ScrollController>();
      if (list != nullptr && object->activeInHierarchy()) return list;
    }
    return nullptr;
  }
  bool Shows(int stage) {
    for (const game::ButtonIndexManager* row : List()->_indexManager) {
      for (const game::ButtonManager* button : row->_buttons) {
        if (button->_number == stage) return true;
      }
    }
    return false;
  }
};

TEST_F(StageSelectScriptTest, DragAndWheelReachStageFortyAndTheWayBackStartsStageOne) {
  RunTo(kAfterDrag);
  ASSERT_NE(List(), nullptr);
  const int dragged = List()->index();
  EXPECT_GE(dragged, 2);
  EXPECT_TRUE(Shows(40));
  EXPECT_FALSE(Shows(1));

  RunTo(kAfterWheel);
  EXPECT_EQ(List()->index(), dragged + 2);
  EXPECT_TRUE(Shows(40));

  RunTo(kBackAtTop);
  EXPECT_EQ(List()->index(), 0);
  EXPECT_EQ(List()->offset(), 0.0f);

  RunTo(kAfterTap);
  const game::GameInPlay& play = game::CurrentGame(game->engine());
  EXPECT_EQ(game->engine().activeScene(), game::eSCENE_INGAME);
  EXPECT_EQ(play.style, game::eGameStyle_Stage);
  EXPECT_EQ(play.cubeSize, 3);
  EXPECT_EQ(play.stage, 1);
}

TEST_F(StageSelectScriptTest, ClearingStageOneMovesTheMarkerToStageTwo) {
  RunTo(kCleared);
  const game::SavedProgress& progress = game::ProgressOf(game->engine());
  ASSERT_EQ(game->engine().activeScene(), game::eSCENE_INGAME);
  EXPECT_EQ(progress.iNextStage[1], 1) << "stage 1 of the 3x3x3 is cleared";
  EXPECT_GT(progress.iStageStars[1][1], 0);

  RunTo(kBackOnList);
  ASSERT_EQ(game->engine().activeScene(), game::eSCENE_STAGESELECT);
  const auto marked = [this](int stage) {
    for (const game::ButtonIndexManager* row : List()->_indexManager) {
      for (const game::ButtonManager* button : row->_buttons) {
        if (button->_number == stage) return button->_nextStage != nullptr && button->_nextStage->activeSelf();
      }
    }
    return false;
  };
  EXPECT_FALSE(marked(1));
  EXPECT_TRUE(marked(2));
}

}  // namespace
