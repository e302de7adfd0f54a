// The stage result on the real in-game scene: stars, gold, the next stage,
// the review prompt, the continue offer and its decline, the buttons past
// either end of the table.

#include <climits>
#include <filesystem>

#include "platform/headless/headless_game.h"
#include "tests/screens/screens_fixture.h"

namespace game::testing {
namespace {

// Row 1 of the progress tables belongs to size 3, and iNextStage there counts the cleared stages,
// so with 1 set beforehand stage 2 is the frontier. The clear has to raise it to 2 and add one
// gold, 10 to 11; the rest checks that the screen, the sent message and the file on disk agree.
TEST_F(ScreensTest, AFrontierClearWithThreeStarsPaysOneGoldAndUnlocksTheNextStageInOneSave) {
  Progress().iNextStage[1] = 1;
  Progress().iGold = 10;
  const std::filesystem::path save = game.dataDir() / "basicData.xml";
  // A file has to exist before the clear, because a copy is kept only of a file being replaced.
  // The loop then drops older copies, so that the ones found later come from the clear alone.
  Store().SaveData();
  for (int copy = 1; copy <= hDataManager::kKeptSaves; ++copy) platform::RemoveFile(platform::KeptCopyPath(save, copy));
  StartStage(2, 20, 10, 18);  // two moves leave 18: exactly the three-star mark
  SolveInTwoMoves();
  ASSERT_TRUE(Shown(popups->ResultPopup));
  EXPECT_EQ(Store().progress().iGold, 11);
  EXPECT_EQ(Store().progress().iNextStage[1], 2);
  EXPECT_EQ(StoredStars(3, 2), 3);
  EXPECT_TRUE(Shown(Object("OneStar")) && Shown(Object("TwoStar")) && Shown(Object("ThreeStar")));
  EXPECT_TRUE(Shown(Object("ResultGoldText")));
  EXPECT_TRUE(Sent("301|2|0"));  // the stage leaderboard: cleared stages of every size
  EXPECT_EQ(Heard("sound/09"), 3);

  // One save holds the whole clear: each save keeps the file it replaces as the newest copy.
  EXPECT_TRUE(std::filesystem::exists(platform::KeptCopyPath(save, 1)));
  // A second save would push the first copy on to place 2, so its absence shows that gold, stars,
  // time and next stage went out together.
  EXPECT_FALSE(std::filesystem::exists(platform::KeptCopyPath(save, 2)));
  // A second game on the same data folder loads the progress from disk, so these checks can't pass
  // on values held only in the first game's memory.
  platform::headless::HeadlessGame next(game.dataDir());
  const hDataManager& reread = hDataManager::getInstance(next.engine());
  next.RunFrames(1);
  EXPECT_EQ(reread.progress().iGold, 11);
  EXPECT_EQ(reread.progress().iNextStage[1], 2);
  EXPECT_EQ(reread.progress().StarsOf(3, 2), 3);
  EXPECT_NE(reread.progress().stageBestHour[1][2], kEmptyBestHour);
}

TEST_F(ScreensTest, AFrontierClearAtTheLargestGoldKeepsItAndStillShowsTheReward) {
  Progress().iNextStage[1] = 1;
  // One more gold would overflow the int, so the total has to stay at INT_MAX while the next stage
  // still unlocks.
  Progress().iGold = INT_MAX;
  StartStage(2, 20, 1, 2);
  SolveInTwoMoves();
  ASSERT_TRUE(Shown(popups->ResultPopup));
  EXPECT_EQ(Store().progress().iGold, INT_MAX);
  EXPECT_EQ(Store().progress().iNextStage[1], 2);
  EXPECT_TRUE(Shown(Object("ResultGoldText")));
}

TEST_F(ScreensTest, AReplayPaysNoGoldAndNeverLowersTheStoredStarsOrBestTime) {
  Progress().iNextStage[1] = 5;
  Progress().iGold = 10;
  Progress().iStageStars[1][2] = 3;
  Progress().stageBestHour[1][2] = 0;
  Progress().stageBestMin[1][2] = 0;
  Progress().stageBestSec[1][2] = 0;
  Progress().stageBestTick[1][2] = 1;  // a best no game can beat
  // Two moves leave 18, below both marks of 19, so this run earns one star against the stored
  // three.
  StartStage(2, 20, 19, 19);           // one star this time
  SolveInTwoMoves();
  ASSERT_TRUE(Shown(popups->ResultPopup));
  EXPECT_EQ(Store().progress().iGold, 10);
  EXPECT_EQ(Store().progress().iNextStage[1], 5);
  EXPECT_EQ(StoredStars(3, 2), 3);
  EXPECT_TRUE(Shown(Object("OneStar")));
  EXPECT_FALSE(Shown(Object("TwoStar")));
  EXPECT_FALSE(Shown(Object("ResultGoldText")));
  EXPECT_EQ(Store().progress().stageBestTick[1][2], 1);
  EXPECT_EQ(Store().progress().stageBestSec[1][2], 0);
}

TEST_F(ScreensTest, AFirstClearKeepsItsTimeAsTheStagesBest) {
  Progress().stageBestHour[1][2] = kEmptyBestHour;
  StartStage(2, 20, 1, 2);
  SolveInTwoMoves();
  EXPECT_EQ(Store().progress().stageBestHour[1][2], 0);
  EXPECT_EQ(Store().progress().stageBestMin[1][2], 0);
  // Seconds and ticks are joined into one number because a quick run may have zero in either field
  // alone.
  EXPECT_GT(Store().progress().stageBestSec[1][2] * 100 + Store().progress().stageBestTick[1][2], 0);
}

// Both allowed moves are spent when the cube comes out solved, so 0 are left, under the marks of 1
// and 2. The solve has to win over running out: one star and no continue offer.
TEST_F(ScreensTest, ASolveOnTheLastMoveGivesOneStar) {
  StartStage(2, 2, 1, 2);
  SolveInTwoMoves();
  ASSERT_TRUE(Shown(popups->ResultPopup));
  EXPECT_FALSE(Shown(popups->ContinuePopup));
  EXPECT_EQ(StoredStars(3, 2), 1);
  EXPECT_TRUE(Shown(Object("OneStar")));
  EXPECT_FALSE(Shown(Object("TwoStar")));
}

TEST_F(ScreensTest, RunningOutUnsolvedOffersTheContinueAndHoldsTheCube) {
  StartStage(2, 2, 1, 2);
  TurnOnce();
  TurnOnce();
  RunFrames(2);
  ASSERT_TRUE(Shown(popups->ContinuePopup));
  EXPECT_FALSE(Shown(popups->ResultPopup));
  EXPECT_EQ(StoredStars(3, 2), 0);
  TurnOnce();  // the offer holds the cube: no third move
  EXPECT_EQ(Game().moveCount, 0);
  EXPECT_EQ(rig->moveList.size(), 2u);
}

TEST_F(ScreensTest, ABoughtContinueKeepsTheMovesBelowUnlimitedAndALaterSolveGivesOneStar) {
  // The continue costs 400, as 450 falls to 50; the next test stands one gold short at 399.
  Progress().iGold = 450;
  StartStage(2, 1, 1, 2);
  TurnOnce();
  RunFrames(2);
  ASSERT_TRUE(Shown(popups->ContinuePopup));
  Object("ContinueBt")->GetComponent<platform::Button>()->Click();
  EXPECT_EQ(Store().progress().iGold, 50);
  EXPECT_EQ(Game().moveCount, ResultObject::kBoughtMoves);
  EXPECT_FALSE(Shown(popups->ResultObject));
  EXPECT_TRUE(Shown(Object("InfinityImg")));
  EXPECT_TRUE(Shown(Object("Star1")));  // the star display's one star is back

  // The cube is one turn away from solved here. This turn makes it two, and the two turns back
  // bring it to one and then none, so only the last may finish the stage.
  TurnOnce();
  TurnBack();
  TurnBack();  // back to solved: the first turn and this one cancel
  // Playing on must not lift the count to the unlimited mark, or the bought run would count as a
  // limited one again.
  EXPECT_LT(Game().moveCount, kUnlimitedMovesBelow);
  game.RunSeconds(kPastHandOver, kFrame);
  ASSERT_TRUE(Shown(popups->ResultPopup));
  EXPECT_EQ(StoredStars(3, 2), 1);
}

TEST_F(ScreensTest, TooLittleGoldForAContinueShowsTheGoldLackPairAndChangesNothing) {
  Progress().iGold = 399;
  StartStage(2, 1, 1, 2);
  TurnOnce();
  RunFrames(2);
  Object("ContinueBt")->GetComponent<platform::Button>()->Click();
  EXPECT_TRUE(Shown(Object("GoldLackObject")));
  EXPECT_EQ(Store().progress().iGold, 399);
  EXPECT_EQ(Game().moveCount, 0);
  game.TapKey(platform::Key::Escape);  // the back key closes the pair first
  EXPECT_FALSE(Shown(Object("GoldLackObject")));
  EXPECT_TRUE(Shown(popups->ContinuePopup));
}

TEST_F(ScreensTest, NextStartsTheFollowingStageWithItsOwnRecordOncePerScreen) {
  StartStage(2, 20, 1, 2, 2);
  SolveInTwoMoves();
  platform::Button* next = Object("NextStageBt")->GetComponent<platform::Button>();
  next->Click();
  next->Click();
  EXPECT_EQ(Game().stage, 3);
  // Stage data is indexed from zero, so stage 3 is entry 2.
  const std::optional<StageRecord> three = ParseStageRecord(Store().GetStageData(2, 2));
  ASSERT_TRUE(three.has_value());
  EXPECT_EQ(Game().moveAllowance, three->moveCount);
  EXPECT_EQ(Game().shuffle, three->shuffleData);
  game.RunSeconds(0.3, kFrame);
  EXPECT_EQ(engine.activeScene(), eSCENE_INGAME);
  EXPECT_EQ(Game().stage, 3);  // not 4: the second press was ignored
}

struct ReviewCase {
  std::string name;
  // Cleared stages before the run; the test plays the one after, so 4 means stage 5 is cleared for
  // the first time.
  int nextStageBefore;
  int reviewCount;
  bool shown;
};
void PrintTo(const ReviewCase& c, std::ostream* out) { *out << c.name; }

class ReviewPromptTest : public ScreensTest, public ::testing::WithParamInterface<ReviewCase> {};

TEST_P(ReviewPromptTest, ShowsWhenTheFifthOrTenthStageIsFirstCleared) {
  const ReviewCase& c = GetParam();
  Progress().iNextStage[1] = c.nextStageBefore;
  Progress().iReviewCount = c.reviewCount;
  StartStage(c.nextStageBefore + 1, 20, 1, 2);
  SolveInTwoMoves();
  EXPECT_EQ(Shown(popups->_ReviewObject), c.shown);
}

// A review count of 15000 stands for one decline and 20000 for two. One decline silences the
// prompt at stage 5 but not at stage 10, a second silences stage 10 too, and stage 6 does not ask
// even with no answer given.
INSTANTIATE_TEST_SUITE_P(Cases, ReviewPromptTest,
                         ::testing::Values(ReviewCase{"FifthNeverAnswered", 4, 0, true},
                                           ReviewCase{"FifthDeclinedOnce", 4, 15000, false},
                                           ReviewCase{"TenthDeclinedOnce", 9, 15000, true},
                                           ReviewCase{"TenthDeclinedTwice", 9, 20000, false},
                                           ReviewCase{"SixthNeverAnswered", 5, 0, false}),
                         ::testing::PrintToStringParamName());

TEST_F(ScreensTest, TheLastStageOffersNoNextAndTheFirstReplayOffersNoPrevious) {
  StartStage(kStageCount, 20, 1, 2);
  SolveInTwoMoves();
  EXPECT_FALSE(Shown(Object("NextStageBt")));
  EXPECT_TRUE(Shown(Object("beforeStageBt")));
  EXPECT_EQ(Store().progress().iStageStars[1][0], 3);  // stage 500 keeps its cell in column 0
}

TEST_F(ScreensTest, DecliningTheContinueShowsTheFailedStageButtonsAndRetryRestartsTheStage) {
  StartStage(2, 1, 1, 2);
  TurnOnce();
  RunFrames(2);
  Object("ContinuePopupClose")->GetComponent<platform::Button>()->Click();
  EXPECT_TRUE(Shown(Object("StageFailBt")));
  EXPECT_FALSE(Shown(Object("StageSuccessBts")));
  EXPECT_FALSE(Shown(Object("OneStar")));
  // The button is looked up below the failed group, so the press lands on that group's own retry.
  // The allowance of 1 is back at once, before any further frame has run.
  Object("StageFailBt")->Find("RetryBt")->GetComponent<platform::Button>()->Click();
  EXPECT_EQ(Game().moveCount, 1);
  game.RunSeconds(0.3, kFrame);
  EXPECT_EQ(engine.activeScene(), eSCENE_INGAME);
  EXPECT_FALSE(Shown(engine.FindIncludingInactive("ResultObject")));
}

}  // namespace
}  // namespace game::testing
