// Whole races between two headless games through a real mosquitto: pairing,
// each outcome, leaving (quitting, or for the menu), a killed player, a brief
// drop within the grace, and the rematch, accepted and declined.

#include <gtest/gtest.h>

#include <ostream>

#include "platform/ui.h"
#include "screens/pause_bt.h"
#include "tests/native/network_versus_fixture.h"

namespace game::testing {
namespace {

TEST_F(NetworkVersusTest, PairedPlayersSeeEachOtherAndTheSolverWins) {
  NetworkPlayer& alice = Join("Alice", "de_DE.UTF-8");
  NetworkPlayer& bruno = Join("Bruno", "pt_BR.UTF-8");
  StartRace(alice, bruno);
  // One row for both; each sees the other's name and flag, and exactly one starts first.
  EXPECT_EQ(alice.played().versusRow, bruno.played().versusRow);
  EXPECT_EQ(alice.played().opponentName, "Bruno");
  EXPECT_EQ(alice.played().opponentNation, "br");
  EXPECT_EQ(bruno.played().opponentName, "Alice");
  EXPECT_EQ(bruno.played().opponentNation, "de");
  EXPECT_NE(alice.played().playsFirst, bruno.played().playsFirst);

  Solve(alice);
  ASSERT_TRUE(RunUntil([&] { return bruno.ResultShowing(); }));
  // Every turn reached Bruno's miniature, which stands solved.
  EXPECT_TRUE(bruno.opponentModel()->SuccessCheck());
  EXPECT_EQ(alice.store().progress().iMultiPlayWinCount, 1);
  EXPECT_EQ(alice.store().progress().iMultiPlayLoseCount, 0);
  EXPECT_EQ(bruno.store().progress().iMultiPlayWinCount, 0);
  EXPECT_EQ(bruno.store().progress().iMultiPlayLoseCount, 1);
}

TEST_F(NetworkVersusTest, AnUnfinishedRaceIsADrawOnBothSides) {
  NetworkPlayer& alice = Join("Alice", "de_DE.UTF-8");
  NetworkPlayer& bruno = Join("Bruno", "pt_BR.UTF-8");
  StartRace(alice, bruno);
  RunGameSeconds(305.0, std::chrono::milliseconds(0), 0.1);
  for (NetworkPlayer* player : {&alice, &bruno}) {
    EXPECT_TRUE(player->ResultShowing());
    EXPECT_EQ(player->store().progress().iMultiPlayCount, 1);
    EXPECT_EQ(player->store().progress().iMultiPlayWinCount, 0);
    EXPECT_EQ(player->store().progress().iMultiPlayLoseCount, 0);
  }
}

TEST_F(NetworkVersusTest, APlayerWhoQuitsHandsTheOtherTheWinAtOnce) {
  NetworkPlayer& alice = Join("Alice", "de_DE.UTF-8");
  NetworkPlayer& bruno = Join("Bruno", "pt_BR.UTF-8");
  StartRace(alice, bruno);
  Quit(bruno);
  ASSERT_TRUE(RunUntil([&] { return alice.ResultShowing(); }, 2.0));
  EXPECT_EQ(alice.store().progress().iMultiPlayWinCount, 1);
}

// Bruno goes back to the menu, mid-race through the pause or from his result; Alice hears of it at once.
struct MenuExitCase {
  const char* name;
  bool fromResult;
};
void PrintTo(const MenuExitCase& c, std::ostream* os) { *os << c.name; }

class MenuExitTest : public NetworkVersusTest, public ::testing::WithParamInterface<MenuExitCase> {};

TEST_P(MenuExitTest, APlayerWhoLeavesForTheMenuEndsTheRaceForTheOther) {
  NetworkPlayer& alice = Join("Alice", "de_DE.UTF-8");
  NetworkPlayer& bruno = Join("Bruno", "pt_BR.UTF-8");
  StartRace(alice, bruno);
  if (GetParam().fromResult) {
    Solve(alice);
    ASSERT_TRUE(RunUntil([&] { return bruno.ResultShowing(); }));
    bruno.engine().FindIncludingInactive("Result_Multi")->Find("GoMainBt")->GetComponent<platform::Button>()->Click();
  } else {
    bruno.engine().FindObjectOfType<PauseBt>()->ExitPopupYes();
  }
  ASSERT_TRUE(RunUntil([&] { return bruno.engine().activeScene() == eSCENE_MAIN; }, 2.0));
  if (GetParam().fromResult) {
    ASSERT_TRUE(RunUntil([&] { return !alice.result()->_RetryBt->interactable(); }, 2.0)) << "the rematch stays open";
    EXPECT_TRUE(alice.ResultShowing());
  } else {
    ASSERT_TRUE(RunUntil([&] { return alice.ResultShowing(); }, 2.0)) << "the race goes on for Alice";
    EXPECT_EQ(alice.store().progress().iMultiPlayWinCount, 1);
    EXPECT_EQ(bruno.store().progress().iMultiPlayCount, 0) << "the leaver records no game";
  }
  EXPECT_TRUE(bruno.Logged("left the match"));
}

INSTANTIATE_TEST_SUITE_P(Exits, MenuExitTest,
                         ::testing::Values(MenuExitCase{"MidRace", false}, MenuExitCase{"FromTheResult", true}),
                         ::testing::PrintToStringParamName());

TEST_F(NetworkVersusTest, AKilledPlayerIsGivenTheGraceThenLosesAndTheOtherWins) {
  TcpRelay relay(broker.port());
  NetworkPlayer& alice = Join("Alice", "de_DE.UTF-8");
  NetworkPlayer& bruno = Join("Bruno", "pt_BR.UTF-8", relay.port());
  StartRace(alice, bruno);
  relay.Refuse(true);
  relay.Cut();  // no goodbye: the broker sends Bruno's last will
  ASSERT_TRUE(RunUntil([&] { return alice.Logged("the opponent dropped"); }));
  // Slowly (four times real time), so Bruno's refused reconnects, 1 to 4 s apart, fall inside the grace.
  RunGameSeconds(VersusTiming{}.graceSeconds - 2.0, kRealTime, 0.1);
  EXPECT_FALSE(alice.ResultShowing()) << "the race ended inside the grace";
  EXPECT_FALSE(bruno.ResultShowing());
  RunGameSeconds(3.0, kRealTime, 0.1);
  EXPECT_TRUE(alice.ResultShowing());
  EXPECT_EQ(alice.store().progress().iMultiPlayWinCount, 1);
  EXPECT_TRUE(bruno.ResultShowing());
  EXPECT_EQ(bruno.store().progress().iMultiPlayLoseCount, 1);
}

TEST_F(NetworkVersusTest, ABriefDropWithinTheGraceKeepsTheRaceAndItsTurns) {
  TcpRelay relay(broker.port());
  NetworkPlayer& alice = Join("Alice", "de_DE.UTF-8");
  NetworkPlayer& bruno = Join("Bruno", "pt_BR.UTF-8", relay.port());
  StartRace(alice, bruno);
  relay.Cut();
  ASSERT_TRUE(RunUntil([&] { return bruno.Logged("connection dropped"); }));
  // Solved while away: the turns wait and go out once Bruno is back.
  Solve(bruno);
  ASSERT_TRUE(RunUntil([&] { return alice.ResultShowing(); }, 10.0, kRealTime));
  EXPECT_EQ(bruno.TimesLogged("connected to the broker"), 2);
  EXPECT_TRUE(alice.opponentModel()->SuccessCheck());
  EXPECT_EQ(alice.store().progress().iMultiPlayLoseCount, 1);
  EXPECT_EQ(bruno.store().progress().iMultiPlayWinCount, 1);
}

TEST_F(NetworkVersusTest, ARematchAskedByBothStartsTheNextRaceOnTheFirstAskersRow) {
  NetworkPlayer& alice = Join("Alice", "de_DE.UTF-8");
  NetworkPlayer& bruno = Join("Bruno", "pt_BR.UTF-8");
  StartRace(alice, bruno);
  Solve(alice);
  ASSERT_TRUE(RunUntil([&] { return bruno.ResultShowing(); }));
  CubeAIMove* firstRace = alice.opponentModel();
  alice.result()->MultiRetryBt();
  ASSERT_TRUE(RunUntil([&] { return bruno.result()->_isOppRetry; }));
  bruno.result()->MultiRetryBt();
  ASSERT_TRUE(RunUntil([&] { return !alice.ResultShowing() && !bruno.ResultShowing(); }));
  EXPECT_NE(alice.opponentModel(), firstRace);
  EXPECT_GE(alice.played().versusRow, 10);
  EXPECT_EQ(alice.played().versusRow, bruno.played().versusRow);
  // The match goes on: the next race is won and lost like the first.
  ASSERT_TRUE(RunUntil([&] { return alice.opponentModel() != nullptr && bruno.opponentModel() != nullptr; }));
  RunGameSeconds(3.0);
  Solve(bruno);
  ASSERT_TRUE(RunUntil([&] { return alice.ResultShowing(); }));
  EXPECT_EQ(alice.store().progress().iMultiPlayLoseCount, 1);
  EXPECT_EQ(bruno.store().progress().iMultiPlayWinCount, 1);
}

TEST_F(NetworkVersusTest, ARematchTheOtherDeclinesByLeavingIsClosed) {
  NetworkPlayer& alice = Join("Alice", "de_DE.UTF-8");
  NetworkPlayer& bruno = Join("Bruno", "pt_BR.UTF-8");
  StartRace(alice, bruno);
  Solve(alice);
  ASSERT_TRUE(RunUntil([&] { return bruno.ResultShowing(); }));
  alice.result()->MultiRetryBt();
  ASSERT_TRUE(RunUntil([&] { return bruno.result()->_isOppRetry; }));
  Quit(bruno);
  ASSERT_TRUE(RunUntil([&] { return !alice.result()->_RetryBt->interactable(); }, 2.0));
  EXPECT_TRUE(alice.ResultShowing());
}

}  // namespace
}  // namespace game::testing
