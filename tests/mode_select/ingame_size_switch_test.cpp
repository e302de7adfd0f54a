// The size switch as the in-game scene builds it in classic play: the button
// under the mission badge opens the size popup with the current size marked,
// and the back key closes it.

#include <gtest/gtest.h>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "mode_select/size_switch.h"
#include "platform/theme.h"
#include "tests/play/play_fixture.h"

namespace game::testing {
namespace {

class InGameSizeSwitchTest : public PlayTest {};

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

TEST_F(InGameSizeSwitchTest, StagePlayHasNoSizeSwitch) {
  StartStillStage();
  platform::GameObject* button = engine.FindIncludingInactive("TypeChangeBt");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->activeInHierarchy());
}

}  // namespace
}  // namespace game::testing
