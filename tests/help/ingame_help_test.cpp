// The play screen's help: its button opens the page of the cube being played,
// a link goes on top, and the back key closes the top page, then hides the
// first.

#include <gtest/gtest.h>

#include "bridge/native_protocol.h"
#include "help/help_manager.h"
#include "platform/headless/headless_game.h"
#include "platform/ui.h"
#include "play/game_manager.h"
#include "play/play_popups.h"
#include "scenes/play_launcher.h"

namespace game::testing {
namespace {

TEST(InGameHelpTest, TheHelpButtonOpensTheCurrentSizeAndTheBackKeyClosesTopFirst) {
  platform::headless::HeadlessGame game;
  LaunchGame(game.engine(), PlayChoice{PlayChoice::Kind::Classic, 4, 1, 1});
  game.RunFrames(3);
  platform::GameObject* controller = game.engine().Find(native_objects::kPlayController);
  ASSERT_NE(controller, nullptr);
  PlayPopups& popups = *controller->GetComponent<GameManager>()->popups;
  auto* help = popups._helpManager->GetComponent<HelpManager>();

  game.engine().Find("HelpBt")->GetComponent<platform::Button>()->Click();
  ASSERT_EQ(help->ListCount(), 1);
  EXPECT_EQ(help->popupList().front().cubeSize, 4);
  EXPECT_EQ(popups.Hold(), InputHold::Hold) << "the cube holds still under the page";
  help->AddPopup(3);
  game.TapKey(platform::Key::Escape);
  EXPECT_EQ(help->ListCount(), 1);
  EXPECT_TRUE(help->IsPopupOn());
  game.TapKey(platform::Key::Escape);
  EXPECT_FALSE(help->IsPopupOn());
  EXPECT_EQ(popups.Hold(), InputHold::None);
  EXPECT_EQ(game.engine().time().timeScale(), 1.0f) << "no pause came with the back keys";
}

}  // namespace
}  // namespace game::testing
