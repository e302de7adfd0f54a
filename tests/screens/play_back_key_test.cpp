// The back key and Enter over the play screen, through the engine's popup
// stack: the newest popup shown closes first, only then does the back key
// pause; Enter presses the top popup's main button; whether the gestures
// wait comes from the same stack.

#include <functional>
#include <string>

#include "bridge/native_protocol.h"
#include "platform/engine.h"
#include "play/key_turns.h"
#include "tests/screens/screens_fixture.h"

namespace game::testing {
namespace {

using platform::Key;

// The table cases below reach the fixture from outside it.
class PlayBackKeyTest : public ScreensTest {
 public:
  using PlayTest::engine;
  using PlayTest::game;
  using PlayTest::hint;
  using PlayTest::popups;
  using PlayTest::StartStillStage;
  using PlayTest::TurnOnce;
  using ScreensTest::Game;
  using ScreensTest::Progress;
  using ScreensTest::Shown;

  // The path is resolved below the given root, so a press stays inside one popup even where
  // another has a button of the same name.
  void Press(platform::GameObject* root, const std::string& path) {
    platform::GameObject* object = root->Find(path);
    ASSERT_NE(object, nullptr) << path;
    object->GetComponent<platform::Button>()->Click();
  }
  // Tells whether the pause object is shown, not whether time stands still, so tests that care
  // about the clock check the time scale as well.
  bool Paused() const { return Shown(popups->PauseObject); }
  // The stage allows a single move. The turn uses it without solving the cube, and within two
  // frames the continue offer comes up.
  void OutOfMoves() {
    StartStage(2, 1, 1, 2);
    TurnOnce();
    RunFrames(2);
    ASSERT_TRUE(Shown(popups->ContinuePopup));
  }
};

TEST_F(PlayBackKeyTest, TheKeyMapClosesOnEscapeWithoutPausingAndAbovePauseClosesFirst) {
  StartStillStage();
  game.TapKey(KeyTurns::kKeyMapKey);
  ASSERT_TRUE(Shown(popups->keyMap));
  EXPECT_EQ(popups->Hold(), InputHold::None) << "the key map is read while playing";
  game.TapKey(Key::Escape);
  EXPECT_FALSE(Shown(popups->keyMap));
  // One press closes one popup: the key that shut the map must not go on to open the pause.
  EXPECT_FALSE(Paused());
  EXPECT_EQ(engine.time().timeScale(), 1.0f);

  // Nothing is open now, so the same key pauses. The map is then opened over the pause to show
  // that the order of opening decides which closes.
  game.TapKey(Key::Escape);
  ASSERT_TRUE(Paused());
  game.TapKey(KeyTurns::kKeyMapKey);
  game.TapKey(Key::Escape);
  EXPECT_FALSE(Shown(popups->keyMap));
  EXPECT_TRUE(Paused()) << "the key map opened last, so it closed first";
}

TEST_F(PlayBackKeyTest, TheBackKeyClosesTheNewestPopupFirstThenPausesAgain) {
  StartStillStage();
  game.TapKey(Key::Escape);
  ASSERT_TRUE(Paused());
  Press(popups->PauseObject, "PausePopup/exitBt");
  ASSERT_TRUE(Shown(popups->_ExitPopup));
  game.TapKey(Key::Escape);
  EXPECT_FALSE(Shown(popups->_ExitPopup));
  EXPECT_TRUE(Shown(popups->PauseObject->Find("PausePopup")));
  // Each press takes one step: from the question to the pause menu, from the menu to play, and
  // from play to a new pause. The last step shows that closed popups do not stay on the stack.
  game.TapKey(Key::Escape);
  EXPECT_FALSE(Paused());
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  game.TapKey(Key::Escape);
  EXPECT_TRUE(Paused());
}

TEST_F(PlayBackKeyTest, TheDeclinedOfferLeavesTheFailedResultWhoseBackKeyGoesToTheMenu) {
  OutOfMoves();
  game.TapKey(Key::Escape);
  // The first press only declines the offer. The failed result has to be up before the second
  // press, which then acts on it.
  ASSERT_TRUE(Shown(popups->ResultPopup->Find("StageFailBt")));
  game.TapKey(Key::Escape);
  game.RunSeconds(1.0, kFrame);
  EXPECT_EQ(engine.activeScene(), eSCENE_MAIN);
}

TEST_F(PlayBackKeyTest, TheReviewOverTheStageResultClosesFirstAndEnterThenGoesToTheNextStage) {
  // The review opens on a first clear of the fifth stage by a player who never answered, a count
  // of 0. Both values are set before the stage starts, so that the solve below meets the rule.
  Progress().iNextStage[1] = 4;
  Progress().iReviewCount = 0;
  StartStage(5, 20, 1, 2);
  SolveInTwoMoves();
  ASSERT_TRUE(Shown(popups->_ReviewObject));
  game.TapKey(Key::Escape);
  EXPECT_FALSE(Shown(popups->_ReviewObject));
  EXPECT_TRUE(Shown(popups->ResultPopup)) << "the review opened with the result and lies above it";
  // With the review closed, Enter reaches the result below it and leads from stage 5 to stage 6.
  game.TapKey(Key::Return);
  game.RunSeconds(1.0, kFrame);
  EXPECT_EQ(Game().stage, 6);
}

// A case is two functions over the running test: one brings a popup up before Enter is pressed,
// the other judges the outcome a second of frames later.
struct EnterCase {
  std::string name;
  std::function<void(PlayBackKeyTest&)> open;
  std::function<void(PlayBackKeyTest&)> expect;
};
void PrintTo(const EnterCase& c, std::ostream* out) { *out << c.name; }

class EnterTest : public PlayBackKeyTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterTest, PressesTheTopPopupsMainButton) {
  const EnterCase& c = GetParam();
  // A failed assertion inside the case's function returns from that function alone, so Enter is
  // still pressed and the outcome still judged.
  c.open(*this);
  game.TapKey(Key::Return);
  // Some cases end in another scene or a restarted game, which takes frames to happen.
  game.RunSeconds(1.0, kFrame);
  c.expect(*this);
}

// One turn is made first, so that a move of the allowance is used up; otherwise the retry case
// could not tell a restored count from an untouched one. The pause is opened through its button's
// handler, which leaves Enter as the only key pressed.
void Pause(PlayBackKeyTest& play) {
  play.StartStillStage();
  play.TurnOnce();
  play.popups->screens.PauseBtClick();
}

INSTANTIATE_TEST_SUITE_P(Popups, EnterTest,
                         ::testing::Values(EnterCase{"PauseContinues", Pause,
                                                     [](PlayBackKeyTest& play) {
                                                       EXPECT_FALSE(play.Paused());
                                                       EXPECT_EQ(play.engine.time().timeScale(), 1.0f);
                                                     }},
                                           EnterCase{"RetryQuestionRetries",
                                                     [](PlayBackKeyTest& play) {
                                                       Pause(play);
                                                       // The question lies over the pause menu. Were Enter
                                                       // to reach the menu's continue instead, the used
                                                       // move would still be missing and the count would
                                                       // stay one below the allowance.
                                                       play.Press(play.popups->PauseObject, "PausePopup/retryBt");
                                                     },
                                                     [](PlayBackKeyTest& play) {
                                                       EXPECT_EQ(play.Game().moveCount, play.Game().moveAllowance);
                                                     }},
                                           EnterCase{"ExitQuestionLeaves",
                                                     [](PlayBackKeyTest& play) {
                                                       Pause(play);
                                                       play.Press(play.popups->PauseObject, "PausePopup/exitBt");
                                                     },
                                                     [](PlayBackKeyTest& play) {
                                                       // Continue, the main button of the menu below, would
                                                       // have stayed in the play scene, so the stage select
                                                       // shows that the question received the key.
                                                       EXPECT_EQ(play.engine.activeScene(), eSCENE_STAGESELECT);
                                                     }},
                                           EnterCase{"NotEnoughGoldOpensTheShop",
                                                     [](PlayBackKeyTest& play) {
                                                       // Without gold the continue cannot be paid for, so
                                                       // the press below brings up the popup about missing
                                                       // gold instead of more moves.
                                                       play.Progress().iGold = 0;
                                                       play.OutOfMoves();
                                                       play.Press(play.popups->ContinuePopup, "ContinueBt");
                                                       ASSERT_TRUE(play.Shown(play.popups->GoldLackObject));
                                                     },
                                                     [](PlayBackKeyTest& play) {
                                                       EXPECT_FALSE(play.Shown(play.popups->GoldLackObject));
                                                       EXPECT_TRUE(play.Shown(play.popups->shopObject));
                                                     }},
                                           EnterCase{"NoticeIsAcknowledgedAndTheShopStays",
                                                     [](PlayBackKeyTest& play) {
                                                       play.StartStillStage();
                                                       // With no hint item left the hint button opens the
                                                       // shop, which the notice then covers.
                                                       play.Progress().iHintItem = 0;
                                                       play.hint->ItemBt();
                                                       // The answer that no store is available is queued as
                                                       // if the native side had sent it. The frame run
                                                       // below delivers it and shows the notice.
                                                       play.game.native().QueueInbound(
                                                           native_objects::kBridge,
                                                           native_methods::kNativeServiceUnavailable,
                                                           native_methods::kNoStore);
                                                       play.game.RunFrames(1);
                                                       ASSERT_TRUE(play.Shown(play.popups->noticePopup));
                                                     },
                                                     [](PlayBackKeyTest& play) {
                                                       EXPECT_FALSE(play.Shown(play.popups->noticePopup));
                                                       // The press is spent on the notice; the shop below
                                                       // it must neither close nor act on the same key.
                                                       EXPECT_TRUE(play.Shown(play.popups->shopObject));
                                                     }}),
                         ::testing::PrintToStringParamName());

struct HoldCase {
  std::string name;
  std::function<void(PlayBackKeyTest&)> show;
  InputHold hold;
};
void PrintTo(const HoldCase& c, std::ostream* out) { *out << c.name; }

class HoldTest : public PlayBackKeyTest, public ::testing::WithParamInterface<HoldCase> {};

TEST_P(HoldTest, ComesFromThePopupsShown) {
  StartStillStage();
  // Starting from None shows that the answer comes from the popups the case brings up and not from
  // the stage's start.
  ASSERT_EQ(popups->Hold(), InputHold::None);
  GetParam().show(*this);
  // No frame runs after the popups change, so Hold has to answer from what is shown at this
  // moment.
  EXPECT_EQ(popups->Hold(), GetParam().hold);
}

// The last two cases both show the result object. With the continue offer the answer is
// HoldAndLetGo, with the shop it is the plain Hold, so the result object alone does not settle it.
INSTANTIATE_TEST_SUITE_P(
    Popups, HoldTest,
    ::testing::Values(
        HoldCase{"Pause", [](PlayBackKeyTest& play) { play.popups->screens.PauseBtClick(); }, InputHold::Hold},
        HoldCase{"KeyMap", [](PlayBackKeyTest& play) { play.popups->keyMap->SetActive(true); }, InputHold::None},
        HoldCase{"HelpPage", [](PlayBackKeyTest& play) { play.popups->screens.HelpBt(); }, InputHold::Hold},
        HoldCase{"ContinueOffer",
                 [](PlayBackKeyTest& play) {
                   // Shown directly, without playing a stage to its end: the answer depends on
                   // which popups are visible, not on how they got there.
                   play.popups->ContinuePopup->SetActive(true);
                   play.popups->ResultObject->SetActive(true);
                 },
                 InputHold::HoldAndLetGo},
        HoldCase{"ShopOverTheResult",
                 [](PlayBackKeyTest& play) {
                   play.popups->ResultObject->SetActive(true);
                   play.popups->shopObject->SetActive(true);
                 },
                 InputHold::Hold}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
