// The matchmaking wait as `--play versus` (and the main menu's versus
// button) starts it: the native layer's steps, the rolling flags and their
// ending, the cancel, and the hand-over to the race.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "bridge/native_protocol.h"
#include "data/game_in_play.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/headless/headless_game.h"
#include "platform/shown.h"
#include "platform/ui.h"
#include "scenes/play_launcher.h"
#include "scenes/shop_popup.h"
#include "ui/service_notice.h"
#include "versus/multi_waiting_object.h"
#include "versus/waiting_flag_move.h"

namespace game::testing {
namespace {

// Runs the matchmaking wait in a headless game launched straight into a versus search. The tests
// play the native layer: Native delivers its steps to the bridge object, and Sent looks through
// what the game has sent back. A search goes from the show step to a match, an AI fallback, a
// failure or a cancel; after a match or fallback the flags roll until the opponent's flag can
// settle, and then the race scene loads. What the race needs, such as the opponent's name, nation
// and againstAI, travels in the GameInPlay that Game() returns.
class MatchmakingTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.01;

  MatchmakingTest() {
    PlayChoice choice;
    choice.kind = PlayChoice::Kind::Versus;
    LaunchGame(engine, choice);
    RunFrames(2);
    wait = engine.FindObjectOfType<MultiWaitingObject>();
    // Looked up with inactive objects included, because the panel stays hidden until the native
    // layer's show step.
    roll = engine.FindIncludingInactive("MatchingPanel")->GetComponent<WaitingFlagMove>();
  }

  GameInPlay& Game() { return CurrentGame(engine); }
  void RunFrames(int frames) { game.RunFrames(frames, kFrame); }
  void RunSeconds(double seconds) { game.RunSeconds(seconds, kFrame); }
  void Native(const char* method) { engine.SendMessage(native_objects::kBridge, method, ""); }
  // Searches the whole history, so it tells that a message went out at some point, not when or how
  // often.
  bool Sent(const std::string& message) {
    const std::vector<std::string>& sent = game.native().messages;
    return std::find(sent.begin(), sent.end(), message) != sent.end();
  }
  float Y(int slot) const { return Rect(slot).anchoredPosition.y; }
  platform::RectTransform& Rect(int slot) const {
    return *roll->flagObject[static_cast<std::size_t>(slot)]->gameObject()->GetComponent<platform::RectTransform>();
  }

  // Must stay above engine, which is bound to this object while the members are built in order of
  // declaration.
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  MultiWaitingObject* wait = nullptr;
  WaitingFlagMove* roll = nullptr;
};

TEST_F(MatchmakingTest, AsksTheNativeLayerAndShowsThePanelWhenTheWaitBegins) {
  ASSERT_NE(wait, nullptr);
  EXPECT_TRUE(Sent(std::to_string(MSG_HIDEBANDAD) + "|0|0"));
  EXPECT_TRUE(Sent(std::to_string(MSG_MULTIGAME) + "|0|0"));
  // Launching already sends the requests, but the panel waits for the native layer's answer.
  EXPECT_FALSE(Showing(wait->BlackPanel));
  Native(native_methods::kMultiWatingShow);
  RunFrames(1);
  EXPECT_TRUE(Showing(wait->BlackPanel));
  EXPECT_TRUE(Showing(wait->matchingSuccessbg));
  EXPECT_TRUE(Showing(wait->cancelBt));
  EXPECT_FALSE(Showing(wait->LoadingPopup));
  EXPECT_EQ(wait->myName->text(), "ME");
}

TEST_F(MatchmakingTest, TheRollingFlagsNeverShowOneNationTwiceWhileWaiting) {
  Native(native_methods::kMultiWatingShow);
  std::set<int> seen;
  // 2000 frames of 0.01 s are 20 s of rolling, enough for many wraps. The flags are compared on
  // each frame because a double could last just a moment.
  for (int frame = 0; frame < 2000; ++frame) {
    RunFrames(1);
    const auto& idx = roll->Idx;
    ASSERT_TRUE(idx[0] != idx[1] && idx[1] != idx[2] && idx[0] != idx[2]) << "frame " << frame;
    seen.insert(idx.begin(), idx.end());
  }
  // Three slots that kept their first flags would give 3 nations, so more than 5 proves that new
  // ones are drawn.
  EXPECT_GT(seen.size(), 5u) << "the flags change as they come back";
}

struct EndCase {
  const char* name;
  int opponentSlot;
  // The slot whose wrap ends the roll, mirrored around the middle: 2 minus the opponent's slot.
  int endingSlot;
};
void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class RollEndTest : public MatchmakingTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(RollEndTest, EndsAtTheNextWrapOfTheSlotOppositeTheOpponentsFlag) {
  const EndCase& c = GetParam();
  Native(native_methods::kMultiWatingShow);
  RunSeconds(0.5);
  // Set by hand instead of through a native step, so that the test can choose the opponent's slot.
  roll->IsConnected = true;
  roll->oppFlagIdx = c.opponentSlot;
  int ending = -1;
  // The limit of 1000 frames, or 10 s, turns a roll that does not end into a failure instead of a
  // hang.
  for (int frame = 0; frame < 1000 && roll->rolling; ++frame) {
    const std::array<float, 3> before{Y(0), Y(1), Y(2)};
    RunFrames(1);
    // Only the frame in which the roll stops matters; before holds the heights from just ahead of
    // it.
    if (roll->rolling) continue;
    for (int slot = 0; slot < 3; ++slot) {
      // Flags travel downwards, so a height that grew within one frame marks the slot that
      // wrapped.
      if (Y(slot) > before[static_cast<std::size_t>(slot)]) ending = slot;  // it came back up
    }
  }
  ASSERT_FALSE(roll->rolling);
  EXPECT_EQ(ending, c.endingSlot);
  for (int slot = 0; slot < 3; ++slot) {
    EXPECT_EQ(Showing(roll->flagObject[static_cast<std::size_t>(slot)]->gameObject()), slot == c.opponentSlot);
  }
  // The opponent's flag comes to rest exactly in the centre, wherever the roll had left it.
  EXPECT_EQ(Rect(c.opponentSlot).anchoredPosition, platform::Vec2(0.0f));
}

INSTANTIATE_TEST_SUITE_P(Slots, RollEndTest,
                         ::testing::Values(EndCase{"OpponentInSlot0", 0, 2}, EndCase{"OpponentInSlot1", 1, 1},
                                           EndCase{"OpponentInSlot2", 2, 0}),
                         ::testing::PrintToStringParamName());

TEST_F(MatchmakingTest, TheAiFallBackShowsTheOpponentAndHandsOverToTheRace) {
  CurrentSession(engine).nation = "zz";  // a country without a flag
  Native(native_methods::kMultiWatingShow);
  RunSeconds(3.0);
  Native(native_methods::kMatchingFailAIStart);
  RunFrames(1);
  EXPECT_TRUE(Game().againstAI);
  const std::vector<std::string> nations{"us", "gb", "au", "ca"};
  // The AI poses as a player from one of these four nations; which one is drawn, so any of them
  // passes.
  EXPECT_NE(std::find(nations.begin(), nations.end(), Game().opponentNation), nations.end()) << Game().opponentNation;
  EXPECT_FALSE(Game().opponentName.empty());
  EXPECT_EQ(wait->oppName->text(), Game().opponentName);
  // A nation without a picture falls back to the empty flag instead of naming a sprite that does
  // not exist.
  EXPECT_EQ(wait->myFlag->sprite, "flag/none");
  EXPECT_FALSE(Showing(wait->cancelBt));
  for (int frame = 0; frame < 1000 && roll->rolling; ++frame) RunFrames(1);
  ASSERT_FALSE(roll->rolling);
  EXPECT_EQ(roll->flagObject[static_cast<std::size_t>(roll->oppFlagIdx)]->sprite, "flag/" + Game().opponentNation);
  // The hand-over comes about 1.5 s after the roll ends: not yet at 1.4 s, done by 1.6 s.
  RunSeconds(1.4);
  EXPECT_NE(engine.activeScene(), eSCENE_INGAME);
  RunSeconds(0.2);
  EXPECT_EQ(engine.activeScene(), eSCENE_INGAME);
  EXPECT_EQ(Game().style, eGameStyle_Multi);
  EXPECT_EQ(Game().cubeSize, 3);
}

// A game too old to race others is told so, and the computer's race waits until the player has read it.
TEST_F(MatchmakingTest, TheComputersRaceForAnOutdatedGameWaitsUntilItsNoticeIsClosed) {
  ServiceNotice* notice = BuildServiceNotice(engine, engine.CreateObject("Canvas"));
  Native(native_methods::kMultiWatingShow);
  RunSeconds(1.0);
  // The same fallback step as in the plain AI case, but its argument carries the reason, which
  // brings up the notice.
  engine.SendMessage(native_objects::kBridge, native_methods::kMatchingFailAIStart, native_methods::kNewerVersionOut);
  RunSeconds(5.0);
  // Checked first: a new scene takes the notice with it.
  ASSERT_NE(engine.activeScene(), eSCENE_INGAME) << "the race took the notice away before it could be read";
  EXPECT_TRUE(Showing(notice->popup));

  notice->CloseBt();
  // Closing the notice lets the held hand-over go on; six seconds leave room for the rest of the
  // roll and the pause after it.
  RunSeconds(6.0);
  EXPECT_EQ(engine.activeScene(), eSCENE_INGAME);
  EXPECT_TRUE(Game().againstAI);
}

TEST_F(MatchmakingTest, AHumanMatchWithoutANameShowsOpponent) {
  Game().opponentName.clear();
  CurrentSession(engine).nation = "jp";
  Native(native_methods::kMultiWatingShow);
  RunFrames(1);
  Native(native_methods::kMultiPlayStart);
  RunFrames(1);
  EXPECT_EQ(wait->oppName->text(), "OPPONENT");
  EXPECT_EQ(wait->myFlag->sprite, "flag/jp");
  EXPECT_TRUE(roll->IsConnected);
  EXPECT_FALSE(Game().againstAI);
}

TEST_F(MatchmakingTest, CancelTellsTheNativeLayerAndForgetsTheAi) {
  Native(native_methods::kMultiWatingShow);
  RunFrames(1);
  // Set as if a fallback had been chosen already. If the cancel left it standing, a later match
  // against a person would be taken for an AI race.
  Game().againstAI = true;
  // Clicked through the button, so the wiring from button to cancel is tested too.
  wait->cancelBt->GetComponent<platform::Button>()->Click();
  EXPECT_TRUE(Sent(std::to_string(MSG_MULTICANCEL) + "|0|0"));
  EXPECT_TRUE(Sent(std::to_string(MSG_SHOWBANDAD) + "|0|0"));
  EXPECT_FALSE(Game().againstAI);
  EXPECT_FALSE(Showing(wait->BlackPanel));
  EXPECT_FALSE(Showing(wait->matchingSuccessbg));
}

TEST_F(MatchmakingTest, AFailedMatchHidesTheWait) {
  Native(native_methods::kMultiWatingShow);
  RunFrames(1);
  Native(native_methods::kNativeMatchingFail);
  RunFrames(1);
  EXPECT_FALSE(Showing(wait->BlackPanel));
  // Unlike the fallback step, a plain failure must not lead to a race, even after the time in
  // which a hand-over would have come.
  RunSeconds(5.0);
  EXPECT_NE(engine.activeScene(), eSCENE_INGAME);
}

}  // namespace
}  // namespace game::testing
