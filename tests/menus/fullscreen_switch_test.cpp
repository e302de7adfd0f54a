// The options' fullscreen switch on the real main menu: a tap asks the window
// for the other state (the same one F11 and Alt+Enter turn), the icon shows
// the state whichever way it changed, and its caption is in the player's language.

#include <gtest/gtest.h>

#include "data/session.h"
#include "tests/menus/menu_fixture.h"

namespace game::testing {
namespace {

class FullscreenSwitchTest : public MenuTest {
 protected:
  platform::GameObject* Switch() const { return Object("OptionObject")->Find("OptionObjectSlide/FullscreenBt"); }
  std::string Icon() const { return Switch()->GetComponent<platform::Image>()->sprite; }
  void Tap() {
    Switch()->GetComponent<platform::Button>()->Click();
    game.RunFrames(1);
  }
};

TEST_F(FullscreenSwitchTest, ATapTurnsTheWindowsFullscreenAndTheIconFollowsEveryChange) {
  Click("OptionBt");
  game.RunFrames(1);
  ASSERT_NE(Switch(), nullptr);
  ASSERT_TRUE(Shown(Switch()));
  EXPECT_EQ(Icon(), "icon/fullscreen_off");
  Tap();
  EXPECT_TRUE(game.system().fullscreenOn);
  EXPECT_EQ(Icon(), "icon/fullscreen_on");
  Tap();
  EXPECT_FALSE(game.system().fullscreenOn);
  EXPECT_EQ(Icon(), "icon/fullscreen_off");
  game.system().fullscreenOn = true;  // F11 while the panel shows
  game.RunFrames(1);
  EXPECT_EQ(Icon(), "icon/fullscreen_on");
}

TEST_F(FullscreenSwitchTest, ItsCaptionIsInThePlayersLanguage) {
  CurrentSession(engine).languageCode = 11;
  Click("OptionBt");
  game.RunFrames(2);
  const platform::GameObject* caption = Switch()->Find("FullscreenCaption");
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->GetComponent<platform::Label>()->text(), "เต็มจอ");
}

}  // namespace
}  // namespace game::testing
