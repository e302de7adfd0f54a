// Whole races between two headless games through a real mosquitto: pairing,
// a start that waits for both, each outcome, leaving (quitting, or for the
// menu: a loss for the leaver), a killed player and a broker gone (shown at
// once, then no result for who lost it), a brief drop within the grace, and the
// rematch, accepted and declined.

#include <gtest/gtest.h>

#include <ostream>
#include <thread>

#include "core/cube_rig.h"
#include "platform/ui.h"
#include "play/game_manager.h"
#include "scenes/play_launcher.h"
#include "screens/pause_bt.h"
#include "tests/native/network_versus_fixture.h"
#include "versus/multi_progress.h"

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

TEST_F(NetworkVersusTest, ARaceStartsOnBothSidesOnlyOnceBothAreReadyAndTheCountdownHoldsTheCube) {
  NetworkPlayer& alice = Join("Alice", "de_DE.UTF-8");
  NetworkPlayer& bruno = Join("Bruno", "pt_BR.UTF-8");
  PlayChoice versus;
  versus.kind = PlayChoice::Kind::Versus;
  LaunchGame(alice.engine(), versus);
  LaunchGame(bruno.engine(), versus);
  ASSERT_TRUE(RunUntil([&] { return alice.played().opponentName == "Bruno" && bruno.played().opponentName == "Alice"; },
                       10.0, kRealTime));
  // Bruno's program stalls (a slow load, say) while Alice's race scene comes up and waits.
  const auto aliceAlone = [&](double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds / kFrame); ++frame) {
      alice.game->RunFrames(1, kFrame);
      std::this_thread::sleep_for(kQuick);
    }
  };
  aliceAlone(8.0);
  ASSERT_NE(alice.opponentModel(), nullptr);
  EXPECT_FALSE(alice.RaceOn()) << "no race before the other side is ready";
  auto* gauge = alice.engine().FindObjectOfType<MultiProgress>();
  EXPECT_FLOAT_EQ(gauge->gage, MultiProgress::kFull) << "the time runs from the start only";
  // Nothing the player types turns the cube while the countdown shows.
  CubeRig& rig = *alice.engine().FindObjectOfType<GameManager>()->rig;
  alice.game->TapKey(platform::Key::R);
  aliceAlone(1.0);
  EXPECT_TRUE(rig.moveList.empty());
  EXPECT_FALSE(rig.isTurning);

  ASSERT_TRUE(RunUntil([&] { return alice.RaceOn() || bruno.RaceOn(); }));
  // Frames alternate between the two: both countdowns end within a frame or two of each other.
  RunGameSeconds(2.0 * kFrame);
  EXPECT_TRUE(alice.RaceOn() && bruno.RaceOn());
  EXPECT_TRUE(alice.Logged("both sides are ready"));
  EXPECT_TRUE(bruno.Logged("both sides are ready"));
  alice.game->TapKey(platform::Key::R);
  ASSERT_TRUE(RunUntil([&] { return !rig.moveList.empty() && !rig.isTurning; })) << "the race takes input once on";
}

TEST_F(NetworkVersusTest, APlayerWhoQuitsMidRaceLosesAndTheOtherWinsSeeingTheyLeft) {
  NetworkPlayer& alice = Join("Alice", "de_DE.UTF-8");
  NetworkPlayer& bruno = Join("Bruno", "pt_BR.UTF-8");
  StartRace(alice, bruno);
  Quit(bruno);
  ASSERT_TRUE(RunUntil([&] { return alice.ResultShowing(); }, 2.0));
  EXPECT_EQ(alice.store().progress().iMultiPlayWinCount, 1);
  EXPECT_EQ(alice.Headline(), "Gewonnen");
  EXPECT_EQ(alice.Note(), "Dein Gegner ist gegangen");
  const SavedProgress left = Saved(bruno);
  EXPECT_EQ(left.iMultiPlayCount, 1);
  EXPECT_EQ(left.iMultiPlayLoseCount, 1) << "closing the window mid-race is a forfeit";
  EXPECT_EQ(left.iMultiPlayWinCount, 0);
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
    EXPECT_EQ(alice.Note(), "Dein Gegner ist gegangen");
    EXPECT_EQ(bruno.store().progress().iMultiPlayCount, 1);
    EXPECT_EQ(bruno.store().progress().iMultiPlayLoseCount, 1) << "the leaver forfeits";
  }
  EXPECT_TRUE(bruno.Logged("left the match"));
}

INSTANTIATE_TEST_SUITE_P(Exits, MenuExitTest,
                         ::testing::Values(MenuExitCase{"MidRace", false}, MenuExitCase{"FromTheResult", true}),
                         ::testing::PrintToStringParamName());

TEST_F(NetworkVersusTest, ACutOffPlayerIsShownAtOnceThenTheOtherWinsAndTheCutOffHasNoResult) {
  TcpRelay relay(broker.port());
  NetworkPlayer& alice = Join("Alice", "de_DE.UTF-8");
  NetworkPlayer& bruno = Join("Bruno", "pt_BR.UTF-8", relay.port());
  StartRace(alice, bruno);
  relay.Refuse(true);
  relay.Cut();  // no goodbye: the broker sends Bruno's last will
  ASSERT_TRUE(RunUntil([&] { return alice.Logged("the opponent dropped") && bruno.Logged("connection dropped"); }));
  RunGameSeconds(kFrame);
  // Both see it at once, with the whole grace to count down.
  EXPECT_EQ(alice.ConnectionNote(), "Gegner hat die Verbindung verloren, warte … 10");
  EXPECT_EQ(bruno.ConnectionNote(), "Conexão perdida, aguardando… 10");
  // Slowly (four times real time), so Bruno's refused reconnects, 1 to 4 s apart, fall inside the grace.
  RunGameSeconds(VersusTiming{}.graceSeconds - 2.0, kRealTime, 0.1);
  EXPECT_FALSE(alice.ResultShowing()) << "the race ended inside the grace";
  EXPECT_FALSE(bruno.ResultShowing());
  EXPECT_EQ(alice.ConnectionNote(), "Gegner hat die Verbindung verloren, warte … 2");
  RunGameSeconds(3.0, kRealTime, 0.1);
  EXPECT_TRUE(alice.ResultShowing());
  EXPECT_EQ(alice.store().progress().iMultiPlayWinCount, 1);
  EXPECT_EQ(alice.Note(), "Dein Gegner ist gegangen");
  EXPECT_EQ(alice.ConnectionNote(), "");
  EXPECT_TRUE(bruno.ResultShowing());
  EXPECT_EQ(bruno.Headline(), "Sem resultado");
  EXPECT_EQ(bruno.store().progress().iMultiPlayLoseCount, 0) << "a lost connection is no loss";
  EXPECT_EQ(bruno.store().progress().iMultiPlayWinCount, 0);
}

TEST_F(NetworkVersusTest, ABrokerGoneForTheGraceEndsTheRaceWithoutAResultForEither) {
  TcpRelay relay(broker.port());
  NetworkPlayer& alice = Join("Alice", "de_DE.UTF-8", relay.port());
  NetworkPlayer& bruno = Join("Bruno", "pt_BR.UTF-8", relay.port());
  StartRace(alice, bruno);
  relay.Refuse(true);
  relay.Cut();  // to both, the broker is gone
  ASSERT_TRUE(RunUntil([&] { return alice.Logged("connection dropped") && bruno.Logged("connection dropped"); }));
  RunGameSeconds(kFrame);
  EXPECT_EQ(alice.ConnectionNote(), "Verbindung verloren, warte … 10");
  EXPECT_EQ(bruno.ConnectionNote(), "Conexão perdida, aguardando… 10");
  RunGameSeconds(VersusTiming{}.graceSeconds + 1.0, kRealTime, 0.1);
  for (NetworkPlayer* player : {&alice, &bruno}) {
    EXPECT_TRUE(player->ResultShowing());
    EXPECT_EQ(player->store().progress().iMultiPlayCount, 1);
    EXPECT_EQ(player->store().progress().iMultiPlayWinCount, 0);
    EXPECT_EQ(player->store().progress().iMultiPlayLoseCount, 0);
  }
  EXPECT_EQ(alice.Headline(), "Kein Ergebnis");
  EXPECT_EQ(alice.Note(), "Die Verbindung ist abgebrochen");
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
  EXPECT_EQ(alice.Note(), "Warte auf deinen Gegner …") << "the asker sees the other side was asked";
  ASSERT_TRUE(RunUntil([&] { return bruno.result()->_isOppRetry; }));
  EXPECT_EQ(bruno.Note(), "Seu oponente quer revanche");
  bruno.result()->MultiRetryBt();
  ASSERT_TRUE(RunUntil([&] { return !alice.ResultShowing() && !bruno.ResultShowing(); }));
  EXPECT_NE(alice.opponentModel(), firstRace);
  EXPECT_GE(alice.played().versusRow, 10);
  EXPECT_EQ(alice.played().versusRow, bruno.played().versusRow);
  // The match goes on: the next race is won and lost like the first.
  ASSERT_TRUE(RunUntil([&] { return alice.RaceOn() && bruno.RaceOn(); })) << "the next race starts for both";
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
  EXPECT_EQ(alice.Note(), "Dein Gegner ist gegangen");
  EXPECT_EQ(Saved(bruno).iMultiPlayLoseCount, 1) << "leaving from the result forfeits nothing more";
}

}  // namespace
}  // namespace game::testing
