// The versus result: the first outcome decides, the counts and the win's
// gold, the messages, and the rematch handshake; and whole races against the
// AI to each outcome, read back from the save file.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/game_in_play.h"
#include "data/session.h"
#include "platform/shown.h"
#include "platform/ui.h"
#include "screens/pause_bt.h"
#include "tests/versus/versus_fixture.h"
#include "versus/multi_result_object.h"

namespace game::testing {
namespace {

// Checks what an outcome does to the saved counts, the result panel and the messages to the native
// layer. StartAgainst builds a race with known counts, and Open then hands an outcome code to the
// real result; tests that leave through the pause or by quitting skip Open to see the race
// forfeited. The rematch has two halves, MultiRetryBt for the player and RecvOppRetry for the
// opponent, and whichever comes first settles the row. Counts are read back through
// Store().progress(), so they show what was stored and not just what is on screen.
class VersusResultTest : public VersusTest {
 protected:
  void StartAgainst(bool ai) {
    StartRace("", 0);
    // Has to follow StartRace, which sets againstAI to true for its own purposes.
    Game().againstAI = ai;
    // Fixed starting counts, so the expected results can be read as steps from them: one win makes
    // gold 11, played 5 and wins 3.
    Progress().iGold = 10;
    Progress().iMultiPlayCount = 4;
    Progress().iMultiPlayWinCount = 2;
    Progress().iMultiPlayLoseCount = 1;
    // Fetched after the start, since the result panel belongs to the scene that StartRace loads.
    result = popups->ResultObject->GetComponent<MultiResultObject>();
    RunFrames(1);
  }
  // Goes to the real result through the popups, unlike the recorder some other versus tests put in
  // its place.
  void Open(int code) {
    SetShown(popups->ResultObject, true);
    popups->screens.SetResultPopup(code);
  }
  bool Sent(const std::string& message) {
    const std::vector<std::string>& sent = game.native().messages;
    return std::find(sent.begin(), sent.end(), message) != sent.end();
  }
  std::string Headline() const { return result->_WinLoseTextImg->text(); }
  std::string Note() const {
    const platform::GameObject* note = engine.FindIncludingInactive("ResultNote");
    // A hidden note counts as none, even if its label still holds an old text.
    return Showing(note) ? note->GetComponent<platform::Label>()->text() : "";
  }

  MultiResultObject* result = nullptr;
};

struct OutcomeCase {
  const char* name;
  int code;
  // Totals after the game, not changes: they build on 4 played, 2 won, 1 lost and 10 gold.
  int played, wins, losses, gold;
  const char* headline;
  bool goldShown;
  const char* note;  // "" for none
};
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

class OutcomeTest : public VersusResultTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(OutcomeTest, CountsTheGameAndPaysOnlyAWin) {
  const OutcomeCase& c = GetParam();
  StartAgainst(false);
  Open(c.code);
  EXPECT_TRUE(Showing(result->_ResultPopup_Multi));
  EXPECT_EQ(Store().progress().iMultiPlayCount, c.played);
  EXPECT_EQ(Store().progress().iMultiPlayWinCount, c.wins);
  EXPECT_EQ(Store().progress().iMultiPlayLoseCount, c.losses);
  EXPECT_EQ(Store().progress().iGold, c.gold);
  EXPECT_EQ(Headline(), c.headline);
  EXPECT_EQ(Showing(result->goldImgs), c.goldShown);
  EXPECT_EQ(result->_winCount->text(), std::to_string(c.wins));
  EXPECT_EQ(result->_loseCount->text(), std::to_string(c.losses));
  EXPECT_EQ(Note(), c.note);
  // A win because the opponent left (code 4) pays and counts like a finish but does not send this
  // message, since the player has not solved the cube.
  EXPECT_EQ(Sent(std::to_string(MSG_SUCCESS) + "|0|0"), c.code == 0) << "only a finish is sent as one";
  // The achievement goes with the gold, so both kinds of win send it.
  EXPECT_EQ(Sent(std::to_string(MSG_ACHIEVEMENT_RECORD) + "|5|3"), c.goldShown);
  EXPECT_TRUE(result->_RetryBt->interactable()) << "a human opponent can still ask for a rematch";
}

// A draw and a lost connection still raise the games played from 4 to 5 but leave wins and losses
// alone, so wins and losses need not add up to the games played.
INSTANTIATE_TEST_SUITE_P(
    Codes, OutcomeTest,
    ::testing::Values(OutcomeCase{"Win", 0, 5, 3, 1, 11, "You won", true, ""},
                      OutcomeCase{"Loss", 1, 5, 2, 2, 10, "You lost", false, ""},
                      OutcomeCase{"Draw", 2, 5, 2, 1, 10, "Draw", false, ""},
                      OutcomeCase{"NoResult", 3, 5, 2, 1, 10, "No result", false, "The connection was lost"},
                      OutcomeCase{"OpponentLeft", 4, 5, 3, 1, 11, "You won", true, "Your opponent left"}),
    ::testing::PrintToStringParamName());

TEST_F(VersusResultTest, AWinWithTheMostGoldThereIsKeepsItAndStillCounts) {
  StartAgainst(false);
  // One more gold would overflow the int, so the sum has to stop at the maximum while the counts
  // go on as usual.
  Progress().iGold = INT_MAX;
  Open(0);
  EXPECT_EQ(Store().progress().iGold, INT_MAX) << "the win's gold must not wrap round";
  EXPECT_EQ(Store().progress().iMultiPlayWinCount, 3);
  EXPECT_EQ(Store().progress().iMultiPlayCount, 5);
}

TEST_F(VersusResultTest, TheFirstOutcomeDecidesAndLaterOnesChangeNothing) {
  StartAgainst(false);
  // If the later codes counted too, the games played would reach 7, and the win would add a gold.
  Open(1);
  Open(0);
  Open(2);
  EXPECT_EQ(Store().progress().iMultiPlayCount, 5);
  EXPECT_EQ(Store().progress().iMultiPlayWinCount, 2);
  EXPECT_EQ(Store().progress().iGold, 10);
  EXPECT_EQ(Headline(), "You lost");
}

TEST_F(VersusResultTest, TheHeadlineSpeaksThePlayersLanguage) {
  // Set before the scene starts, so its texts are built with this language already chosen.
  CurrentSession(engine).languageCode = 5;
  StartAgainst(false);
  Open(2);
  EXPECT_EQ(Headline(), "Ничья");
}

TEST_F(VersusResultTest, AWinAgainstTheAiPaysOneGoldAndLeavesNoRematch) {
  StartAgainst(true);
  Open(0);
  EXPECT_EQ(Store().progress().iGold, 11);
  EXPECT_TRUE(Sent(std::to_string(MSG_SUCCESS) + "|0|0"));
  EXPECT_FALSE(result->_RetryBt->interactable());
  EXPECT_EQ(Note(), "No rematch against the computer") << "the greyed button says why";
  // The player's result also ends the opponent's race, so the AI cannot report a finish
  // afterwards.
  EXPECT_TRUE(opponent->_isFinish);
}

// Pause, then exit: before the outcome it is a loss for the one who leaves, once;
// after it, nothing more.
struct ForfeitCase {
  const char* name;
  bool ai;
  int outcomeFirst;  // -1: none
  // The total after leaving, from a start of 1. A loss before the exit already makes it 2, and the
  // exit must not make it 3.
  int losses;
};
void PrintTo(const ForfeitCase& c, std::ostream* os) { *os << c.name; }

class ForfeitTest : public VersusResultTest, public ::testing::WithParamInterface<ForfeitCase> {};

TEST_P(ForfeitTest, LeavingBeforeTheOutcomeIsALoss) {
  const ForfeitCase& c = GetParam();
  StartAgainst(c.ai);
  // Without an outcome the race is still open when the player leaves, which is what makes the exit
  // a forfeit.
  if (c.outcomeFirst >= 0) Open(c.outcomeFirst);
  auto* pause = engine.FindObjectOfType<PauseBt>();
  pause->ExitPopupYes();
  pause->ExitPopupYes();  // a second tap before the menu comes
  EXPECT_EQ(Store().progress().iMultiPlayLoseCount, c.losses);
  // The same in each case: the game is counted once, by its outcome or by the forfeit, and the
  // second tap adds nothing.
  EXPECT_EQ(Store().progress().iMultiPlayCount, 5);
  EXPECT_EQ(Store().progress().iMultiPlayWinCount, c.outcomeFirst == 0 ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(Exits, ForfeitTest,
                         ::testing::Values(ForfeitCase{"MidRaceAgainstAPlayer", false, -1, 2},
                                           ForfeitCase{"MidRaceAgainstTheAi", true, -1, 2},
                                           ForfeitCase{"AfterAWin", false, 0, 1},
                                           ForfeitCase{"AfterALoss", false, 1, 2}),
                         ::testing::PrintToStringParamName());

TEST_F(VersusResultTest, ClosingTheWindowMidRaceIsALoss) {
  StartAgainst(false);
  // Quitting takes a different way out than the pause menu but has to store the same loss, from 1
  // to 2.
  engine.ApplicationQuit();
  EXPECT_EQ(Store().progress().iMultiPlayLoseCount, 2);
}

TEST_F(VersusResultTest, AnOpponentWhoLeftBeforeTheResultLeavesNoRematchAndTheFlagIsCleared) {
  StartAgainst(false);
  // Raised before the result opens, as when the opponent leaves while the race is still on.
  // Opening the result must both act on the flag and lower it, or it would spoil the rematch of a
  // later race.
  hNetworkMessage::getInstance(engine).isOppLeft = true;
  Open(0);
  EXPECT_FALSE(result->_RetryBt->interactable());
  EXPECT_FALSE(hNetworkMessage::getInstance(engine).isOppLeft);
}

// --- Rematch ------------------------------------------------------------------------------

TEST_F(VersusResultTest, TheFirstToAskPicksTheRowAndTheSecondKeepsIt) {
  StartAgainst(false);
  Open(2);
  EXPECT_EQ(Note(), "");
  result->MultiRetryBt();
  EXPECT_EQ(Note(), "Waiting for your opponent…") << "the asker sees the other side was asked";
  // The first to ask draws the row and stores it at once; the message then carries the same
  // number, so both sides play the same shuffle.
  const int mine = Game().versusRow;
  // The drawn row is expected to have two digits, from 10 to 99.
  EXPECT_GE(mine, 10);
  EXPECT_LE(mine, 99);
  EXPECT_TRUE(Sent(std::to_string(MSG_RETRY) + "|" + std::to_string(mine) + "|0"));
  result->MultiRetryBt();  // a second tap sends nothing more
  // Counts messages by their beginning, so a second request would be noticed even if it carried a
  // different row.
  EXPECT_EQ(std::count_if(game.native().messages.begin(), game.native().messages.end(),
                          [](const std::string& m) { return m.rfind(std::to_string(MSG_RETRY) + "|", 0) == 0; }),
            1);
}

struct AnswerCase {
  const char* name;
  // The row in the opponent's request; 0 and below mean that no row was chosen.
  int received;
  int row;  // the row the race is played on afterwards; 0: the one before
};
void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class RematchAnswerTest : public VersusResultTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(RematchAnswerTest, TheSecondToAskSendsMinusOneAndKeepsTheReceivedRow) {
  StartAgainst(false);
  // A known row from before, so that keeping it can be told apart from taking the received one.
  Game().versusRow = 7;
  Open(1);
  // Received before the player taps, which makes the player the second to ask. The reply is then
  // -1 instead of a row, so the two sides cannot settle on different ones.
  result->RecvOppRetry(GetParam().received);
  result->MultiRetryBt();
  EXPECT_TRUE(Sent(std::to_string(MSG_RETRY) + "|-1|0"));
  // 42 replaces the 7, while 0 and -1 leave it in place.
  EXPECT_EQ(Game().versusRow, GetParam().row == 0 ? 7 : GetParam().row);
}

INSTANTIATE_TEST_SUITE_P(Rows, RematchAnswerTest,
                         ::testing::Values(AnswerCase{"OpponentsRow", 42, 42}, AnswerCase{"NoneChosen", 0, 0},
                                           AnswerCase{"Negative", -1, 0}),
                         ::testing::PrintToStringParamName());

TEST_F(VersusResultTest, ARequestReceivedTwiceStartsOnePulse) {
  StartAgainst(false);
  Open(1);
  result->RecvOppRetry(42);
  // The repeated request carries another row to show that it is ignored as a whole: the row stays
  // 42, and no second pulse begins.
  result->RecvOppRetry(55);
  EXPECT_EQ(Game().versusRow, 42);
  EXPECT_EQ(Note(), "Your opponent wants a rematch");
  platform::GameObject* button = result->_RetryBt->gameObject();
  std::vector<float> scales;
  for (int i = 0; i < 8; ++i) {
    // Samples fall at about 0.105, 0.21, 0.315 and 0.42 s, so they slide past the flips at 0.2 and
    // 0.4 s instead of meeting them. The flip at 0.2 s goes to rest and shows no change, which is
    // why 0.42 s is the first sample to read 1.2.
    RunSeconds(0.105);
    scales.push_back(button->localScale().x);
  }
  // One pulse flips every 0.2 s (first to rest, then large): two samples per phase.
  // Two pulses would flip the phase back at once and the button would never grow.
  EXPECT_EQ(scales, (std::vector<float>{1.0f, 1.0f, 1.0f, 1.2f, 1.2f, 1.0f, 1.0f, 1.2f}));
}

TEST_F(VersusResultTest, TheOpponentLeavingStopsThePulseAndTheRematch) {
  StartAgainst(false);
  Open(1);
  result->RecvOppRetry(42);
  RunSeconds(0.3);
  result->OppLeft();
  // A pulse still running would have flipped to large at 1.2 s after the request and would read
  // 1.2 now, at 1.3 s. Stopping has to leave the button at its normal size.
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(result->_RetryBt->gameObject()->localScale().x, 1.0f);
  EXPECT_FALSE(result->_RetryBt->interactable());
}

TEST_F(VersusResultTest, BothAskingReloadsTheRaceOnTheAgreedRow) {
  StartAgainst(false);
  Open(0);
  result->MultiRetryBt();
  const int row = Game().versusRow;
  // The opponent's -1 accepts the row already sent. With both requests in, the race reloads
  // without another tap.
  result->RecvOppRetry(-1);
  RunFrames(3);
  EXPECT_EQ(engine.activeScene(), eSCENE_INGAME);
  // Looked up again because result belongs to the scene before the reload. The scene's name proves
  // nothing here, as the race was already the active scene; the hidden panel is what shows that it
  // is new.
  platform::GameObject* panel = engine.FindIncludingInactive("Result_Multi");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->activeInHierarchy()) << "a fresh scene";
  EXPECT_EQ(Game().versusRow, row);
}

TEST_F(VersusResultTest, TheMenuButtonGoesBackToTheMainMenu) {
  StartAgainst(true);
  Open(1);
  engine.FindIncludingInactive("Result_Multi")->Find("GoMainBt")->GetComponent<platform::Button>()->Click();
  RunSeconds(1.0);
  EXPECT_EQ(engine.activeScene(), eSCENE_MAIN);
  // Cleared on the way out, so that the AI race does not carry over into the next match.
  EXPECT_FALSE(Game().againstAI);
}

// Leaving for the menu, from the result or mid-race through the pause, tells a human opponent only.
struct LeaveCase {
  const char* name;
  bool ai;
  // True leaves through the pause and its exit question, false through the result's own menu
  // button.
  bool midRace;
  bool opponentTold;
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeaveTest : public VersusResultTest, public ::testing::WithParamInterface<LeaveCase> {
 protected:
  void Click(platform::GameObject* parent, const char* name) {
    platform::GameObject* button = parent->Find(name);
    // A missing button fails by name here. The assertion needs a function that returns void, and
    // it ends just this helper, not the test that called it.
    ASSERT_NE(button, nullptr) << name;
    button->GetComponent<platform::Button>()->Click();
  }
};

TEST_P(LeaveTest, TheOpponentIsToldOnlyInARaceAgainstAPlayer) {
  const LeaveCase& c = GetParam();
  StartAgainst(c.ai);
  if (c.midRace) {
    // The whole chain of popups is clicked through, pause, exit and yes, so a broken link between
    // them shows up as well.
    popups->screens.PauseBtClick();
    Click(engine.FindIncludingInactive("PausePopup"), "exitBt");
    Click(engine.FindIncludingInactive("ExitPopup"), "YesBt");
  } else {
    Open(1);
    Click(engine.FindIncludingInactive("Result_Multi"), "GoMainBt");
  }
  RunSeconds(1.0);
  EXPECT_EQ(engine.activeScene(), eSCENE_MAIN);
  // Read after the menu has loaded, so a message sent at any point on the way out is found.
  EXPECT_EQ(Sent("506|0|0"), c.opponentTold);
}

// Both ways out are paired with both kinds of opponent. The message depends on the opponent alone:
// midRace changes the route, not the expected answer.
INSTANTIATE_TEST_SUITE_P(Exits, LeaveTest,
                         ::testing::Values(LeaveCase{"PlayerFromTheResult", false, false, true},
                                           LeaveCase{"PlayerMidRace", false, true, true},
                                           LeaveCase{"AIFromTheResult", true, false, false},
                                           LeaveCase{"AIMidRace", true, true, false}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
