// The result screen's rules: stars by moves left, the review prompt's
// thresholds, times in milliseconds and the classic leaderboards.

#include "screens/result_rules.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "bridge/native_protocol.h"

namespace game {
namespace {

// Puts small tables of cases to the result screen's rules, calling each as a plain function
// without engine, scene or stored progress. A case holds its name, the arguments and the expected
// answer, and PrintTo hands the name to GoogleTest for the test's title. Many values sit on either
// side of a limit, so a comparison moved by one breaks a case. The leaderboard rule is checked by
// direct calls.
struct StarCase {
  std::string name;
  int movesLeft;
  bool isClear;
  int stars;
};
void PrintTo(const StarCase& c, std::ostream* out) { *out << c.name; }

class StageStarsTest : public ::testing::TestWithParam<StarCase> {};

// Thresholds 5 (two stars) and 10 (three stars).
TEST_P(StageStarsTest, JudgesTheMovesLeft) {
  const StarCase& c = GetParam();
  EXPECT_EQ(StageStars(c.movesLeft, c.isClear, 5, 10), c.stars);
}

// The marks themselves count: 10 moves left earn three stars and 9 two, 5 earn two and 4 one. A
// solved stage keeps one star at 0 and even at -203, so negative counts are valid input. At 0
// moves only isClear separates one star from none.
INSTANTIATE_TEST_SUITE_P(
    Cases, StageStarsTest,
    ::testing::Values(StarCase{"AtTheThreeStarMark", 10, true, 3}, StarCase{"OneBelowTheThreeStarMark", 9, true, 2},
                      StarCase{"AtTheTwoStarMark", 5, true, 2}, StarCase{"BelowTheTwoStarMark", 4, true, 1},
                      StarCase{"SolvedOnTheLastMove", 0, true, 1}, StarCase{"OutOfMovesUnsolved", 0, false, 0},
                      StarCase{"AfterABoughtContinue", -203, true, 1}),
    ::testing::PrintToStringParamName());

// With both marks at 0, the count alone would reach three stars, so the failed stage has to be
// ruled out before any mark is compared.
TEST(StageStarsTest, MovesThatRanOutEarnNothingEvenWithThresholdsAtZero) { EXPECT_EQ(StageStars(0, false, 0, 0), 0); }

struct ReviewCase {
  std::string name;
  int nextStage;
  int reviewCount;
  bool shown;
};
void PrintTo(const ReviewCase& c, std::ostream* out) { *out << c.name; }

class ReviewAfterFirstClearTest : public ::testing::TestWithParam<ReviewCase> {};

TEST_P(ReviewAfterFirstClearTest, ShowsAtTheFifthAndTenthStage) {
  const ReviewCase& c = GetParam();
  EXPECT_EQ(ReviewAfterFirstClear(c.nextStage, c.reviewCount), c.shown);
}

// The review count carries the answer: 15000 after one refusal, 20000 after two, 25000 once
// accepted. Stage 5 asks only a player who has not answered, while stage 10 also asks after one
// refusal. 9999 still counts as unanswered, so a test for zero would not do.
INSTANTIATE_TEST_SUITE_P(Cases, ReviewAfterFirstClearTest,
                         ::testing::Values(ReviewCase{"FifthNeverAnswered", 5, 0, true},
                                           ReviewCase{"FifthDeclinedOnce", 5, 15000, false},
                                           ReviewCase{"TenthDeclinedOnce", 10, 15000, true},
                                           ReviewCase{"TenthNeverAnswered", 10, 9999, true},
                                           ReviewCase{"TenthDeclinedTwice", 10, 20000, false},
                                           ReviewCase{"TenthAccepted", 10, 25000, false},
                                           ReviewCase{"FourthNeverAnswered", 4, 0, false},
                                           ReviewCase{"EleventhNeverAnswered", 11, 0, false}),
                         ::testing::PrintToStringParamName());

struct LeavingCase {
  std::string name;
  // Includes the game being left, so the first game arrives as 1 and not as 0.
  int saveCount;
  int reviewCount;
  bool flagged;
};
void PrintTo(const LeavingCase& c, std::ostream* out) { *out << c.name; }

class MainReviewAfterLeavingTest : public ::testing::TestWithParam<LeavingCase> {};

TEST_P(MainReviewAfterLeavingTest, FlagsTheMainMenusPrompt) {
  const LeavingCase& c = GetParam();
  EXPECT_EQ(MainReviewAfterLeaving(c.saveCount, c.reviewCount), c.flagged);
}

// After one refusal the fifth game flags the prompt and the fourth does not; after two, the same
// count of 5 stays silent. With no game counted, even a player who never answered is not asked.
INSTANTIATE_TEST_SUITE_P(Cases, MainReviewAfterLeavingTest,
                         ::testing::Values(LeavingCase{"NeverAnsweredFirstGame", 1, 0, true},
                                           LeavingCase{"DeclinedOnceFifthGame", 5, 15000, true},
                                           LeavingCase{"DeclinedOnceFourthGame", 4, 15000, false},
                                           LeavingCase{"DeclinedTwiceFifthGame", 5, 20000, false},
                                           LeavingCase{"NoClassicGameCounted", 0, 0, false}),
                         ::testing::PrintToStringParamName());

TEST(ClassicLeaderboardTest, WholeCubesOfEverySizeAndThe3x3x3MissionsHaveBoards) {
  EXPECT_EQ(ClassicLeaderboard(2, 1), MSG_LEADERBOARD_2x2x2_RANK);
  EXPECT_EQ(ClassicLeaderboard(8, 1), MSG_LEADERBOARD_8x8x8_RANK);
  EXPECT_EQ(ClassicLeaderboard(3, 2), MSG_LEADERBOARD_3x3x3_MISSION2);
  EXPECT_EQ(ClassicLeaderboard(3, 8), MSG_LEADERBOARD_3x3x3_MISSION8);
  // The arguments are size and mode. Missions on sizes other than 3, and a size or mode of 9, have
  // no board and give an empty optional, which a caller has to test before using it.
  EXPECT_EQ(ClassicLeaderboard(4, 3), std::nullopt);
  EXPECT_EQ(ClassicLeaderboard(2, 2), std::nullopt);
  EXPECT_EQ(ClassicLeaderboard(9, 1), std::nullopt);
  EXPECT_EQ(ClassicLeaderboard(3, 9), std::nullopt);
}

}  // namespace
}  // namespace game
