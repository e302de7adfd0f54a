// The back key and taps must always let the player out: of the shop,
// the pause and the out-of-moves offer.

#include "bridge/native_protocol.h"
#include "tests/play/play_fixture.h"

namespace game::testing {
namespace {

// A null object counts as hidden, so EXPECT_FALSE also passes when Find returns nothing. The
// hierarchy check means a popup under an inactive parent is hidden too.
bool Shown(const platform::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }

TEST_F(PlayTest, AnEmptyHintOpensTheShopOnItsItemTabThatCloseOrTheBackKeyCloses) {
  StartStillStage();
  // With no hints left, ItemBt opens the shop instead of spending one.
  Progress().iHintItem = 0;
  hint->ItemBt();
  ASSERT_TRUE(Shown(popups->shopObject));
  EXPECT_TRUE(Shown(popups->shopObject->Find("ShopPopup/Itemtap")));
  EXPECT_FALSE(Shown(popups->shopObject->Find("ShopPopup/Goldtap")));
  popups->shopObject->Find("ShopPopup/CloseBt")->GetComponent<platform::Button>()->Click();
  EXPECT_FALSE(Shown(popups->shopObject));

  hint->ItemBt();
  ASSERT_TRUE(Shown(popups->shopObject));
  game.TapKey(platform::Key::Escape);
  EXPECT_FALSE(Shown(popups->shopObject));
  // The recorded move proves that closing the shop released the input; a swipe still held would
  // leave moveList empty.
  TurnOnce();  // swipes work again
  EXPECT_EQ(rig->moveList.size(), 1u);
}

TEST_F(PlayTest, TheBackKeyPausesTheClockAndResumesIt) {
  StartStillStage();
  game.TapKey(platform::Key::Escape);
  ASSERT_TRUE(Shown(popups->PauseObject));
  // A time scale of 0 is what stops the clock, so resuming has to bring it back to 1.
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  game.TapKey(platform::Key::Escape);
  EXPECT_FALSE(Shown(popups->PauseObject));
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(PlayTest, TheBackKeyDeclinesTheOutOfMovesOfferForTheFailedStageButtons) {
  // The last argument allows a single move, so the one turn below uses it up and brings the offer.
  StartStillStage(3, 2, 1);
  TurnOnce();
  RunFrames(2);
  ASSERT_TRUE(Shown(popups->ContinuePopup));
  game.TapKey(platform::Key::Escape);
  EXPECT_FALSE(Shown(popups->ContinuePopup));
  EXPECT_TRUE(Shown(popups->ResultPopup));
  EXPECT_TRUE(Shown(popups->ResultPopup->Find("StageFailBt")));
  EXPECT_FALSE(Shown(popups->ResultPopup->Find("StageSuccessBts")));
}

TEST_F(PlayTest, TheNotAvailableNoticeHoldsTheCubeAndTheBackKeyClosesItFirst) {
  StartStillStage();
  Progress().iHintItem = 0;
  hint->ItemBt();
  // The message only waits in the queue here; the frame run next delivers it.
  game.native().QueueInbound(native_objects::kBridge, native_methods::kNativeServiceUnavailable,
                             native_methods::kNoStore);
  game.RunFrames(1);
  ASSERT_TRUE(Shown(popups->noticePopup));
  EXPECT_EQ(popups->Hold(), InputHold::Hold);
  // Two popups are open now, and one key press may close just the upper one.
  game.TapKey(platform::Key::Escape);
  EXPECT_FALSE(Shown(popups->noticePopup));
  EXPECT_TRUE(Shown(popups->shopObject));  // the shop under it stays
}

}  // namespace
}  // namespace game::testing
