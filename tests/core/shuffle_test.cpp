/*
 * Checks shuffles from their text form to the finished cube: parsing and writing the codes,
 * generating them, playing them turn by turn, and cutting them short with a skip. A shuffle is a
 * list of integer move codes that travels as text in record.shuffleData and as numbers in
 * rig->shuffleList, which MakeshuffleCube plays from a given index. The tests advance frames by
 * hand and count the "sound/05" clips to learn how many turns have started. The expected cube
 * comes from CubeAfter, which applies the same codes without animation, so the animated and
 * instant paths are held against each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/shuffle_string.h"
#include "data/game_in_play.h"
#include "platform/engine.h"
#include "tests/bridge/scripted_random.h"
#include "tests/core/cube_fixture.h"
#include "tests/data/game_style_name.h"

namespace game::testing {
namespace {

// The decoded result is dereferenced unchecked, so pass only codes that DecodeMoveCode accepts. X
// is 0, Y is 1 and Z is 2.
int AxisOf(int code) { return static_cast<int>(DecodeMoveCode(code)->axis); }

TEST(ShuffleString, ParsesFromTheSecondPieceOrEveryNonEmptyPieceAndSkipsBadOnes) {
  struct Case {
    const char* text;
    ShufflePieces pieces;
    std::vector<int> codes;
  };
  // FromSecond drops whatever stands before the first bar, which removes a record's head but also
  // the 12 of "12|25". Pieces that are no whole number, or too large for an int like 99999999999,
  // are skipped, while a blank or carriage return around 7 does no harm.
  const std::vector<Case> cases{
      {"|12|25|3|41", ShufflePieces::FromSecond, {12, 25, 3, 41}},
      {"1,3,100,2,10,30,50,|14|25", ShufflePieces::FromSecond, {14, 25}},
      {"12|25", ShufflePieces::FromSecond, {25}},
      {"12|25", ShufflePieces::NonEmpty, {12, 25}},
      {"|12||25|", ShufflePieces::NonEmpty, {12, 25}},
      {"|12|x|2.5|99999999999| 7\r|", ShufflePieces::FromSecond, {12, 7}},
      {"", ShufflePieces::FromSecond, {}},
  };
  for (const Case& row : cases) EXPECT_EQ(ParseShuffleString(row.text, row.pieces), row.codes) << row.text;
  // The leading bar makes the first piece empty, so a FromSecond parse of this text gives back all
  // four codes.
  EXPECT_EQ(FormatShuffleString({12, 25, 3, 41}), "|12|25|3|41");
}

TEST(ShuffleGenerator, CyclesThroughTheAxesFromWhereverItStarts) {
  // Scripted picks: kind 1 (X), then the second of each pair.
  ScriptedRandom random({1, 1, 0, 1, 0, 1, 0});
  // Carries the way through the cycle from call to call. Kind 4 (Y) leads to 5 once and to 1 the
  // next time although the pick is 0 in both cases, so the previous kind alone cannot decide.
  bool afterX = false;
  std::vector<int> kinds;
  int previous = 0;
  for (int move = 0; move < 7; ++move) kinds.push_back(previous = NextShuffleKind(previous, afterX, random));
  // After the opening 1, pick 1 from the Y pair 3 and 4 gives 4, pick 0 from the Z pair 5 and 6
  // gives 5, and pick 0 from the X pair 1 and 2 gives 1.
  EXPECT_EQ(kinds, (std::vector<int>{1, 4, 5, 4, 1, 4, 5}));  // X Y Z Y X Y Z
  EXPECT_EQ(random.ranges.front(), (std::pair{1, 7}));
  // Both results fit (kind - 1) * 9 plus the second argument: 3 * 9 + 2 = 29 and 5 * 9 + 8 = 53.
  EXPECT_EQ(ShuffleKindCode(4, 2), 29);
  EXPECT_EQ(ShuffleKindCode(6, 8), 53);
}

class ShuffleTest : public CubeTest {
 protected:
  std::vector<std::string> Heard() { return game.audio().Heard(); }
  // Heard keeps growing over a test, so this is a total since the start; compare two calls to find
  // what is new.
  long Count(const std::string& clip) {
    const std::vector<std::string> heard = Heard();
    return std::count(heard.begin(), heard.end(), clip);
  }
  // The cube that a list of codes makes from home, applied instantly.
  std::vector<CubieState> CubeAfter(const std::vector<std::int32_t>& codes) {
    // The live cubies are borrowed for the calculation, so their state is saved first. Entry i
    // belongs to rig->cubes[i], which holds only while the list keeps its order.
    const auto now = Snapshot();
    rig->RestoreHomeState();
    rig->ApplyMoveCodesInstantly(codes);
    auto after = Snapshot();
    // Put the cube back where it was: the test goes on from there.
    for (std::size_t i = 0; i < now.size(); ++i) {
      rig->cubes[i].cubeObject->SetPosition(now[i].position);
      rig->cubes[i].cubeObject->SetRotation(now[i].rotation);
      rig->cubes[i].lineX = now[i].lineX;
      rig->cubes[i].lineY = now[i].lineY;
      rig->cubes[i].lineZ = now[i].lineZ;
    }
    return after;
  }
};

TEST_F(ShuffleTest, GeneratorRecordHeadAndAxisRule) {
  Build(3);
  const std::string record = manager->MakeshuffleCount(3, 4);
  // The size 3 and the count 4 appear as the second and fourth numbers of the head; the first bar
  // opens the codes.
  ASSERT_EQ(record.rfind("1,3,100,4,10,30,50,|", 0), 0u) << record;
  EXPECT_EQ(record, "1,3,100,4,10,30,50," + manager->record.shuffleData);
  const std::vector<int> codes = ParseShuffleString(record, ShufflePieces::FromSecond);
  ASSERT_EQ(codes.size(), 4u);

  // Over a long run: layers within the cube, no axis twice in a row, and the
  // X, Y, Z, Y, X ... cycle wherever it starts.
  manager->record.shuffleData.clear();
  // shuffleData was emptied just before, because the generator appends and the size check at the
  // end would otherwise include the four earlier moves.
  const std::vector<int> many = ParseShuffleString(manager->MakeshuffleCount(5, 3000), ShufflePieces::FromSecond);
  ASSERT_EQ(many.size(), 3000u);
  std::array<int, 6> kinds{};
  for (std::size_t i = 0; i < many.size(); ++i) {
    const LayerTurn turn = *DecodeMoveCode(many[i]);
    ASSERT_GE(turn.layer, 1);
    ASSERT_LE(turn.layer, 5);
    // Two slots for each axis, direction true first: X uses 0 and 1, Y uses 2 and 3, Z uses 4 and
    // 5.
    ++kinds[static_cast<std::size_t>(static_cast<int>(turn.axis) * 2 + (turn.direction ? 0 : 1))];
    if (i == 0) continue;
    const int axis = AxisOf(many[i]), before = AxisOf(many[i - 1]);
    ASSERT_NE(axis, before) << i;
    // Axis 1 is Y, so this branch covers a previous move on X or Z. The first move has no
    // predecessor and the second no move two back, hence the two index guards.
    if (before != 1) {
      ASSERT_EQ(axis, 1) << "X and Z are always followed by Y, at " << i;
    } else if (i >= 2) {
      ASSERT_NE(axis, AxisOf(many[i - 2])) << "Y leads on to the axis it did not come from, at " << i;
    }
  }
  // Y takes every second move, so X and Z get about 750 of the 3000 each and a single direction of
  // them about 375. The bound of 300 leaves room for chance.
  for (int count : kinds) EXPECT_GT(count, 300);
  // Each call appends to what shuffleData already held.
  EXPECT_EQ(manager->record.shuffleData.size(), FormatShuffleString(many).size());
}

TEST_F(ShuffleTest, ClassicShufflePlaysEveryMoveAndStoresAFreshRecord) {
  Build(3, eGameStyle_Simul_2);
  auto* skip = engine.CreateObject("SkipButton");
  manager->_SkipObject = skip;
  manager->record.shuffleTimes = 12;
  manager->ShuffleBt();
  RunFrames(1);  // the player starts on the next frame
  EXPECT_TRUE(rig->isShuffling);
  // Copied so that the comparisons below rest on the codes as they stood when the shuffle began.
  const std::vector<std::int32_t> list = rig->shuffleList;
  ASSERT_EQ(list.size(), 12u);
  RunUntilIdle();

  ExpectSameCube(Snapshot(), CubeAfter(list), 1e-7f);
  EXPECT_EQ(Count("sound/05"), 12);
  EXPECT_TRUE(rig->moveList.empty()) << "shuffle turns are not player moves";
  EXPECT_EQ(Game().shuffle, FormatShuffleString(list)) << "the history is the shuffle";
  // The second argument is the slot for the mode: 1 with eGameStyle_Simul_2 here, 0 with
  // eGameStyle_Simul_1 in the skip test.
  EXPECT_TRUE(Store().IsSimulDataExist(3, 1));
  EXPECT_EQ(Store().LoadSimulationTime(3, 1).shuffle, FormatShuffleString(list));
  EXPECT_FALSE(skip->activeSelf());
  EXPECT_TRUE(Store().progress().bIsTutorial);
  EXPECT_EQ(tutorial->tutorialStep, 1) << "the first classic game starts the tutorial";
}

// Pause after each finished shuffle turn: 0.4 s after the first, 0.3 s after
// turns 2-4, 0.2 s after 5-9, 0.1 s after 10-19, none later, counted in
// frames of 1/60 s, so a slower frame rate stretches them.
struct PacingCase {
  double frameSeconds;
  // How much longer a pause lasts than at 60 frames a second. A pause of 0.4 s is 24 frames, which
  // take 0.8 s at 30 frames a second, so the stretch there is 2.
  double stretch;
};

// Adding 0.5 before the cast rounds to the nearest whole rate, so a quotient just under 60 still
// prints as 60.
void PrintTo(const PacingCase& c, std::ostream* out) {
  *out << "At" << static_cast<int>(1.0 / c.frameSeconds + 0.5) << "Fps";
}

class ShufflePacingTest : public ShuffleTest, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(ShufflePacingTest, PausesShrinkAsTheShuffleGoesOn) {
  const PacingCase pacing = GetParam();
  Build(3);
  manager->record.shuffleTimes = 24;
  manager->ShuffleBt();
  std::vector<double> starts;
  // Runs on after the 24th start until the shuffle has ended; the frame limit keeps a stalled
  // shuffle from hanging the test.
  for (int frame = 0; frame < 5000 && (starts.size() < 24 || rig->isShuffling); ++frame) {
    const long before = Count("sound/05");
    game.RunFrames(1, pacing.frameSeconds);
    // A start is known only to the frame in which its sound appears, which is why the comparison
    // below allows about one frame.
    if (Count("sound/05") > before) starts.push_back(engine.time().realtimeSinceStartup());
  }
  ASSERT_EQ(starts.size(), 24u);
  // The last gaps have no pause: they are the turn's own steps and frame waits.
  const double bare = starts[23] - starts[22];
  // The argument is the number of turns already finished, so 4 still gives 0.3 and 5 is the first
  // to give 0.2.
  const auto delay = [](int finished) {
    return finished <= 1 ? 0.4 : finished <= 4 ? 0.3 : finished <= 9 ? 0.2 : finished <= 19 ? 0.1 : 0.0;
  };
  for (int finished = 1; finished < 23; ++finished) {
    const double gap = starts[static_cast<std::size_t>(finished)] - starts[static_cast<std::size_t>(finished - 1)];
    // Subtracting the bare gap leaves the pause alone. The extra hundredth of a frame absorbs
    // rounding, and the loop stops at 22 because the gap after turn 23 is the bare one itself.
    EXPECT_NEAR(gap - bare, delay(finished) * pacing.stretch, pacing.frameSeconds * 1.01) << "after turn " << finished;
  }
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ShufflePacingTest,
                         ::testing::Values(PacingCase{1.0 / 60.0, 1.0}, PacingCase{1.0 / 30.0, 2.0}),
                         ::testing::PrintToStringParamName());

TEST_F(ShuffleTest, PauseFreezesTheShuffleBetweenTurnsUntilTimeRunsAgain) {
  Build(3);
  manager->record.shuffleTimes = 6;
  manager->ShuffleBt();
  RunFrames(1);
  const std::vector<std::int32_t> list = rig->shuffleList;
  engine.time().SetTimeScale(0.0f);
  // At 0.01 s a frame this is 3 s of real time, far more than the 0.4 s pause after the first
  // turn, so a pause that ignored the time scale would let a second turn start.
  RunFrames(300);  // the turn under way finishes in real time, then nothing moves
  EXPECT_EQ(Count("sound/05"), 1);
  EXPECT_FALSE(rig->isTurning);
  EXPECT_TRUE(rig->isShuffling);
  ExpectSameCube(Snapshot(), CubeAfter({list[0]}), 1e-7f);

  engine.time().SetTimeScale(1.0f);
  RunUntilIdle();
  EXPECT_EQ(Count("sound/05"), 6);
  ExpectSameCube(Snapshot(), CubeAfter(list), 1e-7f);
}

TEST_F(ShuffleTest, SkipMidTurnGivesExactlyTheCubeOfTheWholeAnimatedShuffle) {
  Build(4, eGameStyle_Simul_1);
  auto* skip = engine.CreateObject("SkipButton");
  manager->_SkipObject = skip;
  auto* turnStepHand = engine.CreateObject("TurnStepHand");
  turnStepHand->SetActive(false);
  tutorial->_TutorialStepFourObj = turnStepHand;
  tutorial->tutorialStep = 2;
  // Started before the shuffle so that it is still waiting when the skip comes; further down it
  // has to react to the step changing to 3.
  tutorial->StartRoutine(tutorial->tutorialStepTwo());

  manager->record.shuffleTimes = 9;
  manager->ShuffleBt();
  const std::vector<std::int32_t> list = rig->shuffleList;
  while (Count("sound/05") < 3) RunFrames(1);
  // The third sound marks the start of a turn, and one more frame is shorter than a turn step, so
  // the skip meets cubies between two grid positions.
  RunFrames(1);
  ASSERT_TRUE(rig->isTurning) << "skip must land in the middle of a turn";
  manager->SkipBt();
  const auto skipped = Snapshot();

  EXPECT_FALSE(rig->isTurning);
  EXPECT_FALSE(rig->isShuffling);
  EXPECT_FALSE(skip->activeSelf());
  EXPECT_EQ(Game().shuffle, manager->record.shuffleData) << "the history becomes the whole shuffle";
  EXPECT_EQ(Store().LoadSimulationTime(4, 0).shuffle, manager->record.shuffleData) << "skip keeps the game at once";
  // The tutorial's step goes on through a skip.
  tutorial->tutorialStep = 3;
  game.RunSeconds(0.2, kFrame);
  EXPECT_TRUE(turnStepHand->activeSelf());
  EXPECT_TRUE(Store().progress().bIsTutorial);
  // Were any turn or shuffle routine still alive after the skip, it would move the cube during
  // these frames.
  RunFrames(200);
  ExpectSameCube(Snapshot(), skipped, 0.0f);

  // The same shuffle, animated to its end.
  rig->RestoreHomeState();
  // Relies on the skip leaving shuffleList filled, since the replay starts again from index 0 of
  // the same list.
  rig->StartRoutine(rig->MakeshuffleCube(0, 45));
  RunUntilIdle();
  // With a tolerance of zero, a turn cut off midway and a turn played to its end must both land on
  // identical numbers, leaving no rounding from the animation.
  ExpectSameCube(Snapshot(), skipped, 0.0f);
}

TEST_F(ShuffleTest, SkipOutsideAShuffleDoesNothing) {
  Build(3);
  // A turned layer makes the cube differ from home, so a skip that wrongly restored home would be
  // noticed.
  rig->RotateXCube_MapTool(1, true);
  const auto before = Snapshot();
  manager->SkipBt();
  ExpectSameCube(Snapshot(), before, 0.0f);
}

TEST_F(ShuffleTest, ACodeAbove53StopsTheAnimatedShuffleAndSkipCompletesIt) {
  Build(3);
  rig->shuffleList = {12, 60, 25};
  rig->StartRoutine(rig->MakeshuffleCube(0, 30));
  // A fixed number of frames is needed, because isShuffling stays set here and RunUntilIdle would
  // run to its bound and fail.
  RunFrames(400);
  EXPECT_TRUE(rig->isShuffling) << "stuck: only skip ends it";
  // Code 60 plays its sound but turns nothing, and 25 is never reached. The skip then passes over
  // 60 and applies the rest.
  EXPECT_EQ(Count("sound/05"), 2);
  ExpectSameCube(Snapshot(), CubeAfter({12}), 1e-7f);
  manager->SkipBt();
  EXPECT_FALSE(rig->isShuffling);
  ExpectSameCube(Snapshot(), CubeAfter({12, 25}), 1e-7f);
}

// The hint item's scramble ends one quarter turn of layer 1 away from solved.
struct HintCase {
  int style;
  // Whether the scramble has to end on an X layer in every round instead of on varying axes.
  bool onlyX;
};

void PrintTo(const HintCase& c, std::ostream* out) { *out << GameStyleName(c.style); }

class HintEndingTest : public ShuffleTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(HintEndingTest, EndsOneQuarterTurnFromSolvedAndNeverReportsASolve) {
  Build(3, GetParam().style);
  auto* shine = engine.CreateObject("SuccessShine");
  shine->SetActive(false);
  manager->SuccessShine = shine;
  std::map<int, int> endings;
  // The rounds follow on from each other without a restore in between, so the ending has to come
  // out right whatever cube the previous round left.
  for (int round = 0; round < 12; ++round) {
    rig->shuffleMoveCount = 20;
    hint->isItem = true;
    // Without this the second round would play 40 codes, its own 20 behind those of the first.
    manager->record.shuffleData.clear();
    manager->MakeshuffleCount(3, 20);
    rig->shuffleList = ParseShuffleString(manager->record.shuffleData, ShufflePieces::FromSecond);
    rig->StartRoutine(rig->MakeshuffleCube(0, 30));
    RunUntilIdle();
    EXPECT_FALSE(hint->isItem);
    EXPECT_FALSE(shine->activeSelf());

    const auto hinted = Snapshot();
    int solvingAxis = -1;
    for (TurnAxis axis : {TurnAxis::X, TurnAxis::Y, TurnAxis::Z}) {
      // Tries layer 1 of each axis in one direction and takes the turn back after the check. Only
      // direction false is tried, so the scramble must end with its opposite.
      rig->RotateCube_MapTool(LayerTurn{axis, false, 1});
      if (rig->Mission_One_SuccessCheck()) solvingAxis = static_cast<int>(axis);
      rig->RotateCube_MapTool(LayerTurn{axis, true, 1});
    }
    // The default tolerance is used because three turns and their reversals may leave a little
    // rounding.
    ExpectSameCube(Snapshot(), hinted);
    ASSERT_GE(solvingAxis, 0) << "round " << round;
    ++endings[solvingAxis];
  }
  if (GetParam().onlyX) {
    EXPECT_EQ(endings, (std::map<int, int>{{0, 12}}));
  } else {
    EXPECT_GT(endings.size(), 1u);
  }
  EXPECT_TRUE(rig->moveList.empty());
  // The solve clip must stay silent even though the probing above passed through the solved cube
  // in each round.
  EXPECT_EQ(Count("sound/06"), 0);
}

INSTANTIATE_TEST_SUITE_P(Modes, HintEndingTest,
                         ::testing::Values(HintCase{eGameStyle_Stage, false}, HintCase{eGameStyle_Multi, true}),
                         ::testing::PrintToStringParamName());

TEST_F(ShuffleTest, TestShuffleRecordsItsFirstMoveAndEndsInTheMapToolWriter) {
  Build(3);
  rig->shuffleList = {14, 25};
  mapTool->StartRoutine(mapTool->TestShuffle(0, 30));
  RunUntilIdle();
  // Only the first of the two codes is entered as a player move, unlike an ordinary shuffle, which
  // enters none.
  EXPECT_EQ(rig->moveList, std::vector<std::int32_t>{14});
  ExpectSameCube(Snapshot(), CubeAfter({14, 25}), 1e-7f);
  // Index 2 is one past the end of the two codes, so the routine has nothing to play and must
  // still leave the shuffling flag clear.
  mapTool->StartRoutine(mapTool->TestShuffle(2, 30));
  RunFrames(10);
  EXPECT_FALSE(rig->isShuffling);
}

}  // namespace
}  // namespace game::testing
