// Until the pause, shop and result screens exist, their stand-ins must still
// let the player back out: a player who opens one is never stuck behind it.

#include "tests/play/play_fixture.h"

namespace game::testing {
namespace {

bool Shown(const platform::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

TEST_F(PlayTest, AnEmptyHintOpensAShopThatATapOrTheBackKeyCloses) {
  StartStillStage();
  Store().iHintItem = 0;
  hint->ItemBt();
  ASSERT_TRUE(Shown(popups->shopObject));
  game.Tap(platform::Vec2{360.0f, 640.0f});
  EXPECT_FALSE(Shown(popups->shopObject));

  hint->ItemBt();
  ASSERT_TRUE(Shown(popups->shopObject));
  game.TapKey(platform::Key::Escape);
  EXPECT_FALSE(Shown(popups->shopObject));
  TurnOnce();  // swipes work again
  EXPECT_EQ(rig->moveList.size(), 1u);
}

TEST_F(PlayTest, TheBackKeyPausesTheClockAndResumesIt) {
  StartStillStage();
  game.TapKey(platform::Key::Escape);
  ASSERT_TRUE(Shown(popups->PauseObject));
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  game.TapKey(platform::Key::Escape);
  EXPECT_FALSE(Shown(popups->PauseObject));
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(PlayTest, TheOutOfMovesOfferCanBeDismissed) {
  StartStillStage(3, 2, 1);
  TurnOnce();
  RunFrames(2);
  ASSERT_TRUE(Shown(popups->ContinuePopup));
  game.TapKey(platform::Key::Escape);
  EXPECT_FALSE(Shown(popups->ResultObject));
}

}  // namespace
}  // namespace game::testing
