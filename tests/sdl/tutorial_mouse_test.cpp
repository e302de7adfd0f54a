// The first classic game's tutorial played in a real (offscreen) window with
// the mouse only, from the shipped script: the wheel zooms (step 1), a click
// on Undo leaves step 2 running, a left drag beside the cube ends it, and a
// left drag across the cube turns a layer and ends the tutorial, with the view
// back at its start zoom and the reset button dark. Each step's picture is kept
// in the test's folder while it runs.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/cube_rig.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "platform/files.h"
#include "platform/input_script.h"
#include "platform/sdl/sdl_game.h"
#include "platform/ui.h"
#include "play/camera_view.h"
#include "play/play_tutorial.h"
#include "scenes/play_launcher.h"
#include "tests/sdl/scripted_window.h"

namespace {

// Frames at 40 a second: the shuffle skipped (1.0 s), the wheel (2.0 s), the
// click on Undo (2.7 s), the drag beside the cube (3.0-3.25 s), the turn (4.0-4.25 s).
constexpr int kStepOne = 60;
constexpr int kStepTwo = 118;
constexpr int kStepThree = 152;
constexpr int kOver = 200;
constexpr float kStartZoom = 60.0f;

class TutorialMouseTest : public platform::sdl::testing::ScriptedWindowTest {
 protected:
  void SetUp() override {
    OpenWithScript("play_mouse_classic_tutorial.txt");
    game::LaunchGame(game->engine(), game::PlayChoice{game::PlayChoice::Kind::Classic, 3, 1, 1});
  }

  void RunTo(int frame) {
    RunScriptTo(frame, true);
    platform::Engine& engine = game->engine();
    tutorial = engine.FindObjectOfType<game::PlayTutorial>();
    view = engine.FindObjectOfType<game::CameraView>();
    rig = engine.FindObjectOfType<game::CubeRig>();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(rig, nullptr);
  }

  bool FacingHome() const { return view->FacingHome(); }
  float Zoom() const { return view->mainCamera->fieldOfView; }
  bool ResetLit() const { return view->_returnBt->interactable(); }

  game::PlayTutorial* tutorial = nullptr;
  game::CameraView* view = nullptr;
  game::CubeRig* rig = nullptr;
};

TEST_F(TutorialMouseTest, TheMouseAloneTakesTheFirstClassicGameThroughTheTutorial) {
  RunTo(kStepOne);
  ASSERT_EQ(tutorial->tutorialStep, 1);
  EXPECT_TRUE(tutorial->_TutorialStepOneHand->activeSelf());
  EXPECT_FLOAT_EQ(Zoom(), kStartZoom);

  RunTo(kStepTwo);
  ASSERT_EQ(tutorial->tutorialStep, 2) << "the wheel zoomed; the click on Undo did not end the step";
  EXPECT_TRUE(tutorial->_TutorialStepTwoObj->activeSelf());
  EXPECT_FLOAT_EQ(Zoom(), game::CameraView::kWidestView);
  // The script's click is on the Undo button.
  const auto* undo = game->engine().Find("UndoBt")->GetComponent<platform::RectTransform>();
  platform::Rect onScreen = undo->CanvasRect();
  onScreen.min *= undo->canvas()->scaleFactor();
  onScreen.max *= undo->canvas()->scaleFactor();
  EXPECT_TRUE(onScreen.Contains(platform::Vec2{162.0f, 45.0f}));

  RunTo(kStepThree);
  ASSERT_EQ(tutorial->tutorialStep, 3);
  EXPECT_TRUE(tutorial->_TutorialStepFourObj->activeSelf());
  EXPECT_TRUE(FacingHome());
  EXPECT_FALSE(ResetLit()) << "the step put the cube home";
  EXPECT_TRUE(rig->moveList.empty());

  RunTo(kOver);
  EXPECT_EQ(tutorial->tutorialStep, 0);
  for (const platform::GameObject* object : {tutorial->_TutorialStepOneHand, tutorial->_TutorialStepTwoObj,
                                             tutorial->_TutorialStepThreeObj, tutorial->_TutorialStepFourObj}) {
    EXPECT_FALSE(object->activeSelf()) << object->name();
  }
  EXPECT_EQ(rig->moveList.size(), 1u) << "the drag across the cube turned a layer";
  EXPECT_FLOAT_EQ(Zoom(), kStartZoom);
  EXPECT_FALSE(ResetLit());
  EXPECT_TRUE(game::ProgressOf(game->engine()).bIsTutorial);
}

}  // namespace
