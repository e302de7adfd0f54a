#include "tests/bridge/inbound_fixture.h"

namespace game::testing {
namespace {

using BridgeVersusMessageTest = InboundTest;

// The first character decides who starts: 0 sets the flag, 1 clears it and 2 leaves it as it was.
// The country begins at the third character whatever the second one is, so "1-gb" gives gb. Texts
// under two characters change nothing.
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
    store.bMultiIsFirst = c.firstBefore;
    store.sOppNation = "old";
    store.bIsOppNationRecv = false;
    Deliver(methods::kOppNation, c.text);
    EXPECT_EQ(store.bMultiIsFirst, c.firstAfter) << c.text;
    EXPECT_EQ(store.sOppNation, c.nation != nullptr ? c.nation : "old") << c.text;
    EXPECT_EQ(store.bIsOppNationRecv, c.nation != nullptr) << c.text;
  }
}

TEST_F(BridgeVersusMessageTest, MatchmakingStepsReachTheWaitScreen) {
  AddScreen<FakeWaitScreen>("MultiWaitingObject");
  Deliver(methods::kMultiWatingShow);
  Deliver(methods::kMultiPlayStart);
  Deliver(methods::kNativeMatchingFail);
  // A value outside the table, so that the range check below proves a new row was drawn.
  store.iMultiDataKind = -5;
  Deliver(methods::kMatchingFailAIStart);
  EXPECT_EQ(log, (Log{"PopupOn", "MatchingSuccess", "MatchingFail", "AIMatching"}));
  EXPECT_GE(store.iMultiDataKind, 0);
  EXPECT_LT(store.iMultiDataKind, 100);
}

// If the 100 rows are equally likely, a given row is missed by all 2000 draws about twice in a
// billion runs, so checking both ends is not left to luck. The handler is called directly, which
// avoids running a frame per draw.
TEST_F(BridgeVersusMessageTest, AIStartDrawsTheVersusRowEvenWithoutAWaitScreen) {
  std::vector<bool> seen(100, false);
  for (int draw = 0; draw < 2000; ++draw) {
    store.iMultiDataKind = -1;
    bridge.MatchingFailAIStart("");
    ASSERT_GE(store.iMultiDataKind, 0);
    ASSERT_LT(store.iMultiDataKind, 100);
    seen[store.iMultiDataKind] = true;
  }
  EXPECT_TRUE(seen.front() && seen.back()) << "rows 0 and 99 are both drawn";
}

class BridgeExitTest : public InboundTest {
 protected:
  BridgeExitTest() {
    result.open = false;
    // Lets an exit on the play screen open the result, so a bridge that looked at the result only
    // after OppExit would log OppLeft as well.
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

// The order matters: MyExit opens the result screen, and only then is there a rematch button on it
// to disable.
TEST_F(BridgeExitTest, OwnDisconnectEndsTheGameThenDisablesTheRematch) {
  store.gameStyle = eGameStyle_Multi;
  Deliver(methods::kNativeMeExit);
  EXPECT_TRUE(bridge.isOppLeft);
  EXPECT_EQ(log, (Log{"MyExit", "RetryButtonInter"}));
}

TEST_F(BridgeExitTest, OwnDisconnectOutsideVersusPlayIsIgnored) {
  for (int style : {eGameStyle_Stage, eGameStyle_Simul_1, eGameStyle_Simul_8}) {
    store.gameStyle = style;
    Deliver(methods::kNativeMeExit);
  }
  EXPECT_FALSE(bridge.isOppLeft);
  EXPECT_TRUE(log.empty());
}

// Uses its own engine with no screens added. SendMessage calls the handler at once, so no frame is
// run before the mark is read.
TEST(BridgeExitWithoutScreensTest, ExitsOnlyMarkTheOpponentGone) {
  platform::headless::HeadlessGame game;
  hNetworkMessage& bridge = hNetworkMessage::getInstance(game.engine());
  hDataManager::getInstance(game.engine()).gameStyle = eGameStyle_Multi;
  for (const char* method : {methods::kNativeOppExit, methods::kNativeMeExit}) {
    bridge.isOppLeft = false;
    EXPECT_TRUE(game.engine().SendMessage(objects::kBridge, method, ""));
    EXPECT_TRUE(bridge.isOppLeft) << method;
  }
}

// Rows from -1 to 99 are passed on, -1 included, while 100 lies past the table. "12|13" is refused
// whole, not read as 12.
TEST_F(BridgeExitTest, RematchRequestReachesTheResultWithItsRow) {
  for (const char* text : {"37", "-1", "99", "100", "abc", "", "12|13"}) Deliver(methods::kRecvMultiRematch, text);
  EXPECT_EQ(log, (Log{"RecvOppRetry 37", "RecvOppRetry -1", "RecvOppRetry 99"}));
  EXPECT_EQ(store.iMultiDataKind, 0) << "the result screen, not the bridge, takes the row";
}

}  // namespace
}  // namespace game::testing
