// The shipped menu-and-help script, played in a real (offscreen) window from
// an empty data folder: the main menu after the intro, the options panel in
// and out, a classic 4x4x4 game from the classic chooser, its help page, the
// link to the 3x3x3 page, two steps of zoom, and both pages closed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "help/help_manager.h"
#include "help/help_object.h"
#include "platform/files.h"
#include "platform/input_script.h"
#include "platform/sdl/sdl_game.h"
#include "scenes/play_launcher.h"
#include "tests/sdl/scripted_window.h"
#include "ui/option_slide_bt.h"

namespace {

class MenuHelpScriptTest : public platform::sdl::testing::ScriptedWindowTest {
 protected:
  void SetUp() override {
    OpenWithScript("menu_options_help_zoom.txt");
    game::LaunchMenu(game->engine());
  }

  // Runs the script up to a time (40 frames a second) and keeps its last picture.
  void RunTo(double seconds) { RunScriptTo(static_cast<int>(seconds * 40.0), true); }
  platform::Engine& engine() { return game->engine(); }
  game::HelpManager* Help() { return engine().FindObjectOfType<game::HelpManager>(); }
};

TEST_F(MenuHelpScriptTest, OptionsInAndOutThenTheHelpOfAClassicGameLinkedZoomedAndClosed) {
  RunTo(1.9);
  ASSERT_EQ(engine().activeScene(), game::eSCENE_MAIN);
  RunTo(2.6);
  const auto* options = engine().FindObjectOfType<game::OptionSlideBt>();
  ASSERT_NE(options, nullptr) << "the options panel shows";
  EXPECT_EQ(options->slideState, game::SlidePanel::kStill);
  RunTo(3.4);
  EXPECT_EQ(engine().FindObjectOfType<game::OptionSlideBt>(), nullptr) << "and slid out";

  RunTo(4.5);
  ASSERT_EQ(engine().activeScene(), game::eSCENE_INGAME);
  EXPECT_EQ(game::CurrentGame(engine()).cubeSize, 4);
  RunTo(5.5);
  ASSERT_NE(Help(), nullptr);
  ASSERT_EQ(Help()->ListCount(), 1);
  EXPECT_EQ(Help()->popupList().back().cubeSize, 4);
  RunTo(6.5);
  ASSERT_EQ(Help()->ListCount(), 2);
  EXPECT_EQ(Help()->popupList().back().cubeSize, 3);
  RunTo(7.8);
  const auto* page = Help()->popupList().back().popupObject->GetComponent<game::HelpObject>();
  EXPECT_NEAR(page->_totalImg->localScale().x, 1.4f, 1e-4f);
  RunTo(8.8);
  ASSERT_EQ(Help()->ListCount(), 1);
  EXPECT_TRUE(Help()->IsPopupOn()) << "the 4x4x4 page is on top again";
  RunTo(9.8);
  EXPECT_FALSE(Help()->IsPopupOn());
  EXPECT_EQ(engine().activeScene(), game::eSCENE_INGAME);
}

}  // namespace
