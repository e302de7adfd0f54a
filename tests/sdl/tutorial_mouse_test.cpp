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
#include "data/h_data_manager.h"
#include "platform/files.h"
#include "platform/input_script.h"
#include "platform/sdl/sdl_game.h"
#include "platform/ui.h"
#include "play/camera_view.h"
#include "play/play_tutorial.h"
#include "scenes/play_launcher.h"
#include "tests/sdl/test_window.h"

namespace {

// Frames at 40 a second: the shuffle skipped (1.0 s), the wheel (2.0 s), the
// click on Undo (2.7 s), the drag beside the cube (3.0-3.25 s), the turn (4.0-4.25 s).
constexpr int kStepOne = 60;
constexpr int kStepTwo = 118;
constexpr int kStepThree = 152;
constexpr int kOver = 200;
constexpr float kStartZoom = 60.0f;

class TutorialMouseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    game = platform::sdl::testing::OpenTestWindow(folder, 7, error);
    ASSERT_NE(game, nullptr) << error;
    const auto text = platform::ReadTextFile(std::filesystem::path(BRINDLETON_ASSET_DIR).parent_path() / "scripts" /
                                             "play_mouse_classic_tutorial.txt");
    ASSERT_TRUE(text);
    auto events = platform::ParseInputScript(*text, error);
    ASSERT_TRUE(events) << error;
    script.emplace(std::move(*events));
    game::LaunchGame(game->engine(), game::PlayChoice{game::PlayChoice::Kind::Classic, 3, 1, 1});
  }
  void TearDown() override {
    game.reset();
    std::error_code ignored;
    if (std::getenv("BRINDLETON_KEEP_SHOTS") == nullptr) std::filesystem::remove_all(folder, ignored);
  }

  void RunTo(int frame) {
    platform::sdl::RunOptions run;
    run.frames = frame - framesRun;
    run.screenshot = folder / ("tutorial-" + std::to_string(frame) + ".png");
    run.script = &*script;
    EXPECT_TRUE(game->Run(run).screenshotSaved);
    framesRun = frame;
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

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("brindleton-tutorial-mouse-" + std::to_string(::getpid()));
  std::unique_ptr<platform::sdl::SdlGame> game;
  std::optional<platform::ScriptPlayer> script;
  int framesRun = 0;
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
  EXPECT_TRUE(game::hDataManager::getInstance(game->engine()).bIsTutorial);
}

}  // namespace
