// The shipped classic script, played in a real (offscreen) window from an
// empty data folder: a classic 2x2x2 game started from the main menu, one
// turn, left through the pause screen, and the classic popup again, where the
// mission's button shows the saved game.

#include <gtest/gtest.h>

#include <filesystem>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "mode_select/save_file_check.h"
#include "scenes/play_launcher.h"
#include "tests/sdl/scripted_window.h"

namespace {

class ClassicResumeScriptTest : public platform::sdl::testing::ScriptedWindowTest {
 protected:
  void SetUp() override {
    OpenWithScript("classic_leave_and_resume.txt");
    game::LaunchMenu(game->engine());
  }

  void RunTo(double seconds) { RunScriptTo(static_cast<int>(seconds * 40.0), true); }
  platform::Engine& engine() { return game->engine(); }
};

TEST_F(ClassicResumeScriptTest, AGameLeftThroughThePauseScreenShowsItsSavedMarkerAndResumes) {
  RunTo(4.0);
  ASSERT_EQ(engine().activeScene(), game::eSCENE_INGAME);
  EXPECT_EQ(game::CurrentGame(engine()).cubeSize, 2);
  EXPECT_EQ(game::CurrentGame(engine()).style, game::eGameStyle_Simul_1);

  RunTo(12.0);
  ASSERT_EQ(engine().activeScene(), game::eSCENE_MAIN);
  EXPECT_TRUE(std::filesystem::exists(folder / "data" / "2simuldata0.xml")) << "leaving saved the cube";

  RunTo(15.0);
  const auto* page = engine().Find("Missions2")->GetComponent<game::SaveFileCheck>();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->_simulBt[0]->sprite, page->_savedBtImg) << "the first mission shows its saved game";
  EXPECT_NE(page->_simulBt[1]->sprite, page->_savedBtImg);
}

}  // namespace
