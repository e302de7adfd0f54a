// The size switch as the in-game scene builds it in classic play: the button
// under the mission badge opens the size popup with the current size marked,
// the back key or a tap on the veil beside it closes it, a tap on its panel
// does not.

#include <gtest/gtest.h>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "mode_select/size_switch.h"
#include "platform/theme.h"
#include "tests/play/play_fixture.h"

namespace game::testing {
namespace {

class InGameSizeSwitchTest : public PlayTest {
 protected:
  void OpenSizeSwitch() {
    CurrentGame(engine).style = eGameStyle_Simul_2;
    CurrentGame(engine).cubeSize = 5;
    StartScene();
    engine.Find("TypeChangeBt")->GetComponent<platform::Button>()->Click();
    RunFrames(1);
  }
  platform::Vec2 ScreenPoint(const platform::RectTransform& rect, platform::Vec2 canvasPoint) const {
    return canvasPoint * rect.canvas()->scaleFactor();
  }
};

TEST_F(InGameSizeSwitchTest, TheBadgeButtonOpensThePopupWithTheCurrentSizeMarked) {
  CurrentGame(engine).style = eGameStyle_Simul_2;
  CurrentGame(engine).cubeSize = 5;
  StartScene();
  platform::GameObject* button = engine.Find("TypeChangeBt");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->activeInHierarchy());
  button->GetComponent<platform::Button>()->Click();
  RunFrames(1);
  ASSERT_TRUE(popups->_SimulCubeTypeObject->activeSelf());
  auto* popup = popups->_SimulCubeTypeObject->GetComponent<SimulCubeTypePopup>();
  EXPECT_EQ(popup->sizeBts[3]->sprite, platform::theme::sprites::kSavedButton);
  EXPECT_EQ(popup->sizeBts[1]->sprite, platform::theme::sprites::kSecondaryButton);
  game.TapKey(platform::Key::Escape);
  EXPECT_FALSE(popups->_SimulCubeTypeObject->activeSelf());
}

TEST_F(InGameSizeSwitchTest, ATapOnThePanelKeepsItOpenATapOnTheVeilBesideItCloses) {
  OpenSizeSwitch();
  ASSERT_TRUE(popups->_SimulCubeTypeObject->activeSelf());
  const auto& panel = *popups->_SimulCubeTypeObject->Find("CubeSizePopup")->GetComponent<platform::RectTransform>();
  const platform::Rect area = panel.CanvasRect();
  const float middle = area.center().y;
  // Inside the panel, left of the size buttons; then between two rows of them.
  for (const platform::Vec2 onPanel :
       {platform::Vec2{area.min.x + 12.0f, middle}, platform::Vec2{area.center().x, area.center().y + 25.0f}}) {
    game.Tap(ScreenPoint(panel, onPanel));
    RunFrames(1);
    EXPECT_TRUE(popups->_SimulCubeTypeObject->activeSelf()) << onPanel.x << ", " << onPanel.y;
    EXPECT_EQ(CurrentGame(engine).cubeSize, 5);
  }
  game.Tap(ScreenPoint(panel, {area.min.x - 24.0f, middle}));
  RunFrames(1);
  EXPECT_FALSE(popups->_SimulCubeTypeObject->activeSelf());
}

TEST_F(InGameSizeSwitchTest, StagePlayHasNoSizeSwitch) {
  StartStillStage();
  platform::GameObject* button = engine.FindIncludingInactive("TypeChangeBt");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->activeInHierarchy());
}

}  // namespace
}  // namespace game::testing
