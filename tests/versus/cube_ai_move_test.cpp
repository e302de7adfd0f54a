// The opponent's miniature and the built-in AI: the replayed shuffle, the
// undo steps with their detours, starting and stopping, the human
// opponent's turns, and the solve test.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "bridge/native_protocol.h"
#include "core/move_code.h"
#include "platform/shown.h"
#include "tests/versus/versus_fixture.h"
#include "versus/ai_rules.h"

namespace game::testing {
namespace {

// Checks the opponent's side of a race, from two plain functions of the AI rules up to full races
// on the real scene. The race tests share a path: StartRace scripts the draws and the first wait,
// a run of kPastReplay lets the shuffle play out on the model, AIMovingStart begins the undo
// chain, and the test then reads oppShuffleList. That list works as a stack, so a step undoes its
// last entry and a detour puts two more on top. Finishes are caught in outcomes once
// RecordOutcomes has replaced the real result, where 1 means the opponent won.
struct PercentCase {
  const char* name;
  std::optional<float> gauge;
  int percent;
};
void PrintTo(const PercentCase& c, std::ostream* os) { *os << c.name; }

class SuccessPercentTest : public ::testing::TestWithParam<PercentCase> {};

TEST_P(SuccessPercentTest, FollowsTheStrictBandsOfTheTimeLeft) {
  EXPECT_EQ(AiSuccessPercent(GetParam().gauge), GetParam().percent);
}

// The values sit on the band edges because a limit belongs to the band below it: 24.01 still gives
// 35, while exactly 24 gives 40. A missing gauge is a case of its own and gives 55, the same as 6
// seconds on the gauge.
INSTANTIATE_TEST_SUITE_P(Bands, SuccessPercentTest,
                         ::testing::Values(PercentCase{"NoGauge", std::nullopt, 55}, PercentCase{"Start", 30.0f, 35},
                                           PercentCase{"JustAbove24", 24.01f, 35}, PercentCase{"Exactly24", 24.0f, 40},
                                           PercentCase{"Exactly18", 18.0f, 45}, PercentCase{"Exactly12", 12.0f, 50},
                                           PercentCase{"Exactly6", 6.0f, 55}, PercentCase{"Exactly3", 3.0f, 60},
                                           PercentCase{"TimeUp", 0.0f, 60}),
                         ::testing::PrintToStringParamName());

// In these cases the wrong turn is 9 * (group - 1) + layer, and its inverse lies 9 away on the
// same axis. Group 2, layer 3 gives 9 + 3 = 12 with inverse 3; group 6, layer 2 gives 45 + 2 = 47
// with inverse 38. The wrong turn comes second so that it ends up on top of the list and is undone
// first.
TEST(DetourPair, IsTheWrongTurnsInverseThenTheWrongTurn) {
  EXPECT_EQ(DetourPair(1, 1), std::make_pair(10, 1));
  EXPECT_EQ(DetourPair(2, 3), std::make_pair(3, 12));
  EXPECT_EQ(DetourPair(6, 2), std::make_pair(38, 47));
}

// --- One AI step at the start's gauge (above 24: 35 %) ----------------------------------------

struct StepCase {
  const char* name;
  int roll;
  bool detour;
};
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class AiStepTest : public VersusTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(AiStepTest, AddsADetourOnlyAboveTheSuccessPercent) {
  // The draws are the roll, then group 2 and layer 3 for the detour, which make the pair (3, 12).
  StartRace("|3|19|38", 3, {GetParam().roll, 2, 3});
  RunSeconds(kPastReplay);
  // The percentage depends on the gauge, so the thresholds 35 and 36 mean something only while it
  // is above 24.
  ASSERT_GT(progress->gage, 24.0f);
  opponent->AIMovingStart();
  RunSeconds(0.6);  // the first step after 0.5 s and its turn
  // With a detour the list grows to 3, 19, 38, 3, 12 and the step takes off the 12. Without one
  // the step takes off the 38.
  const std::vector<int> expected = GetParam().detour ? std::vector<int>{3, 19, 38, 3} : std::vector<int>{3, 19};
  EXPECT_EQ(opponent->oppShuffleList, expected);
}

// Rolls 35 and 36 stand on either side of the limit: a roll equal to the percentage still
// succeeds.
INSTANTIATE_TEST_SUITE_P(Threshold, AiStepTest,
                         ::testing::Values(StepCase{"Roll1", 1, false}, StepCase{"Roll35", 35, false},
                                           StepCase{"Roll36", 36, true}, StepCase{"Roll100", 100, true}),
                         ::testing::PrintToStringParamName());

// --- Chains -------------------------------------------------------------------------------

TEST_F(VersusTest, ReplayedShuffleLeavesTheModelUnsolvedAndTheListWhole) {
  StartRace("|3|19|38", 3);
  RunFrames(1);
  // After one frame the replay has not turned anything yet, so the model still counts as solved.
  EXPECT_TRUE(opponent->SuccessCheck());
  RunSeconds(kPastReplay);
  EXPECT_FALSE(opponent->SuccessCheck());
  // The replay reads the list without using it up; the undo steps need the entries afterwards.
  EXPECT_EQ(opponent->oppShuffleList, (std::vector<int>{3, 19, 38}));
}

TEST_F(VersusTest, ADetourPairAndTwoStepsLeaveTheModelAsItWas) {
  // Step 1: roll 100 appends (10, 1) for group 1, layer 1, then undoes 1; step 2 undoes 10.
  StartRace("|3|19|38", 3, {100, 1, 1, 1});
  RunSeconds(kPastReplay);
  // Taken after the replay, so the comparison is with the shuffled model and not with a solved
  // one.
  const auto layers = ModelLayers();
  const auto positions = ModelPositions();
  opponent->AIMovingStart();
  RunSeconds(0.6);
  EXPECT_EQ(opponent->oppShuffleList, (std::vector<int>{3, 19, 38, 10}));
  EXPECT_NE(ModelLayers(), layers);
  RunSeconds(0.5);
  EXPECT_EQ(opponent->oppShuffleList, (std::vector<int>{3, 19, 38}));
  EXPECT_EQ(ModelLayers(), layers);
  const auto now = ModelPositions();
  // Layers are whole numbers and must match exactly, but positions have been through two rotations
  // and get a small tolerance.
  for (std::size_t i = 0; i < now.size(); ++i) EXPECT_LT(glm::length(now[i] - positions[i]), 1e-6f) << i;
}

TEST_F(VersusTest, AOneEntryListTurnsAndDeclaresTheFinishInOneStep) {
  StartRace("|3", 1);
  RecordOutcomes();
  RunSeconds(kPastReplay);
  opponent->AIMovingStart();
  RunSeconds(0.5);
  // The finish is reported by the same step that takes the last entry, at 0.5 s, without waiting
  // for another step.
  EXPECT_EQ(outcomes, (std::vector<int>{1}));
  RunSeconds(0.1);
  EXPECT_TRUE(opponent->oppShuffleList.empty());
  EXPECT_TRUE(opponent->SuccessCheck());
  RunSeconds(5.0);
  EXPECT_EQ(outcomes, (std::vector<int>{1, 1}));  // the solved model's own report; the result keeps the first
}

// Two chains would both have stepped by 0.6 s and left only the 3.
TEST_F(VersusTest, StartingTwiceRunsOneChain) {
  StartRace("|3|19|38", 3);
  RunSeconds(kPastReplay);
  opponent->AIMovingStart();
  opponent->AIMovingStart();
  RunSeconds(0.6);
  EXPECT_EQ(opponent->oppShuffleList, (std::vector<int>{3, 19}));
}

TEST_F(VersusTest, TheAiStartsByItselfAfterFiveSeconds) {
  StartRace("|3|19|38", 3);
  // 4.9 s and then 5.1 s bracket the five seconds. Other tests call AIMovingStart by hand so as
  // not to wait for this.
  RunSeconds(4.9);
  EXPECT_FALSE(opponent->IsAIStart);
  RunSeconds(0.2);
  EXPECT_TRUE(opponent->IsAIStart);
}

TEST_F(VersusTest, StopStopsTheStepsTheFinishAndTheReplay) {
  StartRace("|3|19|38", 3);
  RecordOutcomes();
  RunFrames(1);
  // Stopped after a single frame, before the replay's first turn, so the model must stay solved.
  opponent->StopAIMove();
  RunSeconds(kPastReplay);
  EXPECT_TRUE(opponent->SuccessCheck()) << "the replay went on";
  opponent->AIMovingStart();
  // Long enough to pass the five-second start as well: after a stop, neither that nor the call
  // above may begin a chain.
  RunSeconds(30.0);
  EXPECT_EQ(opponent->oppShuffleList, (std::vector<int>{3, 19, 38}));
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(VersusTest, StopDuringTheRaceEndsTheChainBeforeItsFinish) {
  StartRace("|3|19", 2);
  RecordOutcomes();
  RunSeconds(kPastReplay);
  opponent->AIMovingStart();
  RunSeconds(0.6);
  ASSERT_EQ(opponent->oppShuffleList, (std::vector<int>{3}));
  opponent->StopAIMove();
  // One entry is left, and undoing it would report a finish. Ten seconds would be ample for that
  // step if the chain were still alive.
  RunSeconds(10.0);
  EXPECT_EQ(opponent->oppShuffleList, (std::vector<int>{3}));
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(VersusTest, AFullAiSolveFinishesOnceOnASolvedModel) {
  StartRace("|3|19|38|11|29", 5);
  RecordOutcomes();
  // Five turns take longer to replay than the three kPastReplay is meant for.
  RunSeconds(kPastReplay + 0.5);
  EXPECT_FALSE(opponent->SuccessCheck());
  opponent->AIMovingStart();
  // Five steps of 0.5 s, and 0.2 s for the last turn to settle. No draws are scripted, so the
  // rolls are the lowest and add no detours.
  RunSeconds(5 * 0.5 + 0.2);
  EXPECT_TRUE(opponent->oppShuffleList.empty());
  EXPECT_TRUE(opponent->SuccessCheck());
  ASSERT_FALSE(outcomes.empty());
  // Just the first report is compared, since the solved model can report once more by itself.
  EXPECT_EQ(outcomes.front(), 1);
}

// --- The human opponent's entry points ----------------------------------------------------------

struct MoveCase {
  const char* name;
  const char* text;
  bool moves;
};
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class OppMoveTest : public VersusTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(OppMoveTest, MovesOnlyForACodeThatNamesALayer) {
  // An empty shuffle leaves the model solved, so one real turn is enough to make SuccessCheck
  // fail.
  StartRace("", 0);
  RunFrames(2);
  const auto before = ModelLayers();
  engine.SendMessage(native_objects::kOpponent, native_methods::kOppMoveCube, GetParam().text);
  RunSeconds(0.2);
  EXPECT_EQ(ModelLayers() != before, GetParam().moves);
  EXPECT_EQ(opponent->SuccessCheck(), !GetParam().moves);
}

// The remainder by 9 names the layer and has to be 1 to 3: 10 leaves 1 and 47 leaves 2, so both
// turn. 9, 18 and 45 leave 0, 4 leaves 4 and 53 leaves 8, so nothing moves although 53 is within
// the range of codes.
INSTANTIATE_TEST_SUITE_P(Codes, OppMoveTest,
                         ::testing::Values(MoveCase{"Zero", "0", false}, MoveCase{"Nine", "9", false},
                                           MoveCase{"Eighteen", "18", false}, MoveCase{"FortyFive", "45", false},
                                           MoveCase{"LayerFour", "4", false}, MoveCase{"Above53", "54", false},
                                           MoveCase{"NoNumber", "x1", false}, MoveCase{"Ten", "10", true},
                                           MoveCase{"FiftyThree", "53", false}, MoveCase{"FortySeven", "47", true}),
                         ::testing::PrintToStringParamName());

TEST_F(VersusTest, CodeTenTurnsXLayerOneTheFalseWay) {
  StartRace("", 0);
  RunFrames(2);
  opponent->OppMoveCube("10");
  RunSeconds(0.2);
  // (y, z) -> (4 - z, y) three times is (y, z) -> (z, 4 - y).
  const auto layers = ModelLayers();
  // The cubes are listed with x running fastest, then y, then z, and keep their place in the list
  // when turned. Index 3 is x 1, y 2, z 1 and must end at (1, 1, 2).
  for (std::size_t i = 0; i < layers.size(); ++i) {
    const int x = static_cast<int>(i % 3) + 1;
    const int y = static_cast<int>(i / 3 % 3) + 1;
    const int z = static_cast<int>(i / 9) + 1;
    const Layers expected = x == 1 ? Layers{x, z, 4 - y} : Layers{x, y, z};
    EXPECT_EQ(layers[i], expected) << i;
  }
}

TEST_F(VersusTest, AnItemLeavesTheOpponentOneTurnFromSolved) {
  StartRace("|3|19|38", 3);
  RunSeconds(kPastReplay);
  engine.SendMessage(native_objects::kOpponent, native_methods::kOppItem, "");
  RunSeconds(0.2);
  // The list and the scene's children must both hold 27, so the item neither doubles cubes nor
  // loses them.
  EXPECT_EQ(opponent->oppCubes.size(), 27u);
  EXPECT_EQ(manager->OppCubeBlock->childCount(), 27);
  EXPECT_FALSE(opponent->SuccessCheck());
  opponent->OppMoveCube("10");  // undoes the item's X 1 turn
  RunSeconds(0.2);
  EXPECT_TRUE(opponent->SuccessCheck());
}

TEST_F(VersusTest, TheOpponentsFinishIsALossUnlessThePlayersResultShows) {
  StartRace("", 0);
  RecordOutcomes();
  RunFrames(2);
  engine.SendMessage(native_objects::kOpponent, native_methods::kOppSuccess, "");
  EXPECT_EQ(outcomes, (std::vector<int>{1}));
  EXPECT_TRUE(popups->ResultObject->activeInHierarchy());
  // With the player's shine showing, a second finish from the opponent must add no outcome.
  SetShown(manager->SuccessShine, true);
  opponent->OppSuccess("");
  EXPECT_EQ(outcomes, (std::vector<int>{1}));
}

}  // namespace
}  // namespace game::testing
