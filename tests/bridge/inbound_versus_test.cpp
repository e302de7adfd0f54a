/*
 * Delivers the messages of a match against another player and checks how the bridge passes them
 * on. Facts about the opponent land in the game in play, while steps of the match go to whichever
 * fake screen is present and appear in the log in call order. Exits depend on whether the result
 * screen is open, and they mark the opponent as gone even with no screen at all.
 */
#include "data/game_in_play.h"
#include "tests/bridge/inbound_fixture.h"

namespace game::testing {
namespace {

using BridgeVersusMessageTest = InboundTest;

// The first character decides the start: "0" makes the player first, "1" the opponent, "2" keeps
// the earlier value. The country is read from the third character on, whatever the second is, so
// "1-gb" gives "gb". "0|" is long enough and yields an empty but known country, while "0" is too
// short and changes nothing.
TEST_F(BridgeVersusMessageTest, OpponentCountryAndWhoStartsFirst) {
  struct Case {
    const char* text;
    bool firstBefore;
    bool firstAfter;
    const char* nation;  // null: the message changes nothing
  };
  const Case cases[] = {
      {"0|jp", false, true, "jp"},  {"1|jp", true, false, "jp"}, {"2|kr", true, true, "kr"},
      {"2|kr", false, false, "kr"}, {"0|", false, true, ""},     {"1-gb", true, false, "gb"},
      {"0", false, false, nullptr}, {"", true, true, nullptr},
  };
  for (const Case& c : cases) {
    played.playsFirst = c.firstBefore;
    played.opponentNation = "old";
    played.opponentNationKnown = false;
    Deliver(methods::kOppNation, c.text);
    EXPECT_EQ(played.playsFirst, c.firstAfter) << c.text;
    EXPECT_EQ(played.opponentNation, c.nation != nullptr ? c.nation : "old") << c.text;
    EXPECT_EQ(played.opponentNationKnown, c.nation != nullptr) << c.text;
  }
}

TEST_F(BridgeVersusMessageTest, MatchmakingStepsReachTheWaitScreen) {
  AddScreen<FakeWaitScreen>("MultiWaitingObject");
  Deliver(methods::kMultiWatingShow);
  Deliver(methods::kMultiPlayStart);
  Deliver(methods::kNativeMatchingFail);
  // A value outside the table proves that the row was drawn by the message and not left over.
  played.versusRow = -5;
  Deliver(methods::kMatchingFailAIStart);
  EXPECT_EQ(log, (Log{"PopupOn", "MatchingSuccess", "MatchingFail", "AIMatching"}));
  EXPECT_GE(played.versusRow, 0);
  EXPECT_LT(played.versusRow, 100);
}

TEST_F(BridgeVersusMessageTest, AIStartDrawsTheVersusRowEvenWithoutAWaitScreen) {
  std::vector<bool> seen(100, false);
  // With even draws, a given row is missed in 2000 tries about twice in a billion, so a failure
  // points to a wrong range.
  for (int draw = 0; draw < 2000; ++draw) {
    played.versusRow = -1;
    bridge.MatchingFailAIStart("");
    // These checks must stop the test, because the row indexes seen just below.
    ASSERT_GE(played.versusRow, 0);
    ASSERT_LT(played.versusRow, 100);
    seen[played.versusRow] = true;
  }
  EXPECT_TRUE(seen.front() && seen.back()) << "rows 0 and 99 are both drawn";
}

class BridgeExitTest : public InboundTest {
 protected:
  // The members below are already built when this body runs, so the two screens can be linked
  // here. Tests start with the result closed, that is, during play.
  BridgeExitTest() {
    result.open = false;
    play.result = &result;
  }
  FakeResultScreen& result = AddScreen<FakeResultScreen>("ResultObject");
  FakePlayScreen& play = AddScreen<FakePlayScreen>("MultiObject");
};

TEST_F(BridgeExitTest, OpponentLeavingDuringPlayEndsTheGame) {
  Deliver(methods::kNativeOppExit);
  EXPECT_TRUE(bridge.isOppLeft);
  EXPECT_EQ(log, (Log{"OppExit"}));
}

TEST_F(BridgeExitTest, OpponentLeavingOnTheResultOnlyStopsTheRematch) {
  result.open = true;
  Deliver(methods::kNativeOppExit);
  EXPECT_TRUE(bridge.isOppLeft);
  EXPECT_EQ(log, (Log{"OppLeft"}));
}

// The order in the log matters: the play screen ends the game first, then the rematch button is
// disabled.
TEST_F(BridgeExitTest, OwnDisconnectEndsTheGameThenDisablesTheRematch) {
  played.style = eGameStyle_Multi;
  Deliver(methods::kNativeMeExit);
  EXPECT_TRUE(bridge.isOppLeft);
  EXPECT_EQ(log, (Log{"MyExit", "RetryButtonInter"}));
}

TEST_F(BridgeExitTest, OwnDisconnectOutsideVersusPlayIsIgnored) {
  for (int style : {eGameStyle_Stage, eGameStyle_Simul_1, eGameStyle_Simul_8}) {
    played.style = style;
    Deliver(methods::kNativeMeExit);
  }
  EXPECT_FALSE(bridge.isOppLeft);
  EXPECT_TRUE(log.empty());
}

TEST(BridgeExitWithoutScreensTest, ExitsOnlyMarkTheOpponentGone) {
  platform::headless::HeadlessGame game;
  hNetworkMessage& bridge = hNetworkMessage::getInstance(game.engine());
  CurrentGame(game.engine()).style = eGameStyle_Multi;
  for (const char* method : {methods::kNativeOppExit, methods::kNativeMeExit}) {
    // Both messages go to the same bridge, so the flag left by the first would hide a failure of
    // the second.
    bridge.isOppLeft = false;
    EXPECT_TRUE(game.engine().SendMessage(objects::kBridge, method, ""));
    EXPECT_TRUE(bridge.isOppLeft) << method;
  }
}

TEST_F(BridgeExitTest, TheRaceStartAndALostConnectionReachThePlayScreenAndBadTextsDoNot) {
  Deliver(methods::kMultiRaceStart);
  // The first field is the side, 0 for the player and 1 for the opponent, and the second is the
  // wait. Zero is accepted; an unknown side, a negative, missing or unreadable number, or a third
  // field is refused.
  for (const char* text : {"0|10", "1|3", "0|0", "2|5", "0|-1", "0|", "1", "", "0|x", "0|5|1"}) {
    Deliver(methods::kNativeConnectionWait, text);
  }
  Deliver(methods::kNativeConnectionBack);
  EXPECT_EQ(log, (Log{"RaceStart", "ConnectionWait mine 10", "ConnectionWait opponent's 3", "ConnectionWait mine 0",
                      "ConnectionBack"}));
}

TEST_F(BridgeExitTest, RematchRequestReachesTheResultWithItsRow) {
  // Valid rows run from -1 to 99, so 100 is the first one refused.
  for (const char* text : {"37", "-1", "99", "100", "abc", "", "12|13"}) Deliver(methods::kRecvMultiRematch, text);
  EXPECT_EQ(log, (Log{"RecvOppRetry 37", "RecvOppRetry -1", "RecvOppRetry 99"}));
  EXPECT_EQ(played.versusRow, 0) << "the result screen, not the bridge, takes the row";
}

}  // namespace
}  // namespace game::testing
