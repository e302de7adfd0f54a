/*
 * Checks how a cube is judged solved and what follows from that. Stickers come in six kinds, one
 * for each face of the home cube, and KindCompletion finds which kinds still face one way.
 * OtherMissionMet compares that set with what a mode asks for, while SuccessCheck applies the
 * verdict to the game: clock, shine, sound, move list and versus hooks. The tests take these
 * stages in turn, first the rule table on bare sets, then real cubes turned by move codes, then
 * the consequences. Tilting the whole cube must not change a verdict.
 */
#include "core/solve_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <string>

#include "data/game_in_play.h"
#include "platform/engine.h"
#include "play/timer_text.h"
#include "tests/core/cube_fixture.h"
#include "tests/data/game_style_name.h"

namespace game::testing {
namespace {

using platform::Vec3;

struct MissionCase {
  int style;
  // The kinds that are complete, and no others: modes 2 to 8 want an exact fit, so a surplus face
  // fails a mission just as a missing one does.
  KindSet complete;
  bool met;
};

// Kinds: 1 +Z, 2 -Z, 3 +X, 4 -X, 5 +Y, 6 -Y.
const std::vector<MissionCase> kMissionRows{
    // Mode 2, one face.
    {2, Kinds({1}), true},
    {2, Kinds({6}), true},
    {2, Kinds({1, 3}), false},
    {2, 0, false},
    {2, kAllKinds, false},
    // Mode 3, two adjacent faces; mode 4, two opposite ones.
    {3, Kinds({1, 3}), true},
    {3, Kinds({2, 5}), true},
    {3, Kinds({1, 2}), false},
    {3, Kinds({3, 4}), false},
    {3, Kinds({5, 6}), false},
    {3, Kinds({1, 3, 5}), false},
    {4, Kinds({1, 2}), true},
    {4, Kinds({3, 4}), true},
    {4, Kinds({5, 6}), true},
    {4, Kinds({1, 3}), false},
    {4, Kinds({1, 2, 3}), false},
    // Modes 5 and 6: all twenty three-face sets. Mode 6 holds these eight ...
    {6, Kinds({2, 3, 4}), true},
    {6, Kinds({1, 2, 4}), true},
    {6, Kinds({1, 3, 4}), true},
    {6, Kinds({1, 2, 3}), true},
    {6, Kinds({1, 2, 5}), true},
    {6, Kinds({1, 5, 6}), true},
    {6, Kinds({1, 2, 6}), true},
    {6, Kinds({2, 5, 6}), true},
    // ... mode 5 the other twelve: the eight corners and the X or Y pair with a face of the other.
    {5, Kinds({1, 3, 5}), true},
    {5, Kinds({1, 3, 6}), true},
    {5, Kinds({1, 4, 5}), true},
    {5, Kinds({1, 4, 6}), true},
    {5, Kinds({2, 3, 5}), true},
    {5, Kinds({2, 3, 6}), true},
    {5, Kinds({2, 4, 5}), true},
    {5, Kinds({2, 4, 6}), true},
    {5, Kinds({3, 4, 5}), true},
    {5, Kinds({3, 4, 6}), true},
    {5, Kinds({3, 5, 6}), true},
    {5, Kinds({4, 5, 6}), true},
    {5, Kinds({1, 2}), false},
    {6, Kinds({1, 2, 3, 4}), false},
    // Mode 7, four faces missing two adjacent; mode 8, missing two opposite.
    {7, Kinds({1, 2, 3, 5}), true},
    {7, Kinds({2, 3, 4, 6}), true},
    {7, Kinds({1, 2, 3, 4}), false},
    {7, Kinds({1, 2, 3}), false},
    {8, Kinds({1, 2, 3, 4}), true},
    {8, Kinds({3, 4, 5, 6}), true},
    {8, Kinds({1, 2, 3, 5}), false},
    {8, kAllKinds, false},
    // Whole-cube modes are not missions.
    {0, 0, true},
    {1, 0, true},
    {9, 0, true},
};

TEST(Missions, EveryRowOfTheMissionTable) {
  for (const MissionCase& row : kMissionRows) {
    EXPECT_EQ(OtherMissionMet(row.style, row.complete), row.met)
        << "mode " << row.style << " set " << static_cast<int>(row.complete);
  }
  // Mode 5 and mode 6 split the three-face sets between them, with nothing left over.
  for (unsigned set = 0; set <= kAllKinds; ++set) {
    const auto kinds = static_cast<KindSet>(set);
    // There are 20 ways to choose three kinds out of six, 8 for mode 6 and 12 for mode 5. Unequal
    // answers mean that exactly one of the two modes accepts the set.
    if (std::popcount(set) == 3) {
      EXPECT_NE(OtherMissionMet(5, kinds), OtherMissionMet(6, kinds)) << set;
    }
  }
}

TEST(KindCompletion, AKindIsCompleteWhileEveryStickerFacesLikeTheFirstWithinOneHundredth) {
  KindCompletion completion;
  completion.Add(3, Vec3{1, 0, 0});
  // The components differ by 0.005, 0.009 and 0.009, each under 0.01, though the distance between
  // the vectors is about 0.0137. The limit therefore applies to each component, not to the length.
  completion.Add(3, Vec3{0.995f, 0.009f, -0.009f});
  completion.Add(5, Vec3{0, 1, 0});
  completion.Add(5, Vec3{0, 1, 0.02f});
  completion.Add(0, Vec3{0, 0, 1});  // not a kind: ignored
  // Kinds 1, 2, 4 and 6 received no sticker and still count as complete; only a sticker that
  // disagrees with the first of its kind clears one.
  EXPECT_EQ(completion.complete(), static_cast<KindSet>(kAllKinds & ~Kinds({5})));
}

class SolveCheckTest : public CubeTest {
 protected:
  SolveCheckTest() {
    shine = engine.CreateObject("SuccessShine");
    // Starts hidden, so finding it active later proves that a solve was reported.
    shine->SetActive(false);
    manager->SuccessShine = shine;
    timer = engine.CreateObject("TimerText")->AddComponent<TimerText>();
    manager->timer = timer;
    // The hooks write to one shared list, which records the order of the calls as well as the
    // calls themselves.
    manager->hooks.stopOpponentAi = [this] { events.push_back("ai"); };
    manager->hooks.endVersusProgress = [this] { events.push_back("race"); };
  }
  // Turns cubies and touch tiles together about the cube's centre, as a change of view would; no
  // layer number changes.
  void TurnWholeCube(float degrees, Vec3 axis) {
    rig->CubeBlock->RotateAround(Vec3{0.0f}, axis, degrees);
    rig->TouchCheckParent->RotateAround(Vec3{0.0f}, axis, degrees);
  }
  platform::GameObject* shine = nullptr;
  TimerText* timer = nullptr;
  std::vector<std::string> events;
};

TEST_F(SolveCheckTest, WholeCubeModesPassASolvedCubeAndMissionsNeverDo) {
  Build(3);
  TurnWholeCube(37.0f, Vec3{1, 2, 3});
  for (int style = 0; style <= 9; ++style) {
    Game().style = style;
    // A solved cube has all six kinds complete, which is more than any of the missions 2 to 8
    // allows, so only the whole-cube modes pass.
    const bool wholeCube = style == 0 || style == 1 || style == 9;
    EXPECT_EQ(manager->SuccessCheck(false), wholeCube) << "mode " << style;
  }
}

TEST_F(SolveCheckTest, TurnedCubesMeetTheMissionsTheirCompleteFacesFit) {
  struct Case {
    std::vector<int> codes;
    KindSet complete;
  };
  // A turn about an axis moves stickers of the four side faces but leaves the two faces across
  // that axis whole. Code 1 thus keeps kinds 3 and 4, which fits mode 4, two opposite faces.
  // Following it with a Z turn, code 46, breaks these as well.
  const std::vector<Case> cases{
      {{}, kAllKinds},           {{1}, Kinds({3, 4})},  // an outer X layer: the two X faces stay whole
      {{2}, Kinds({3, 4})},                             // the middle X slice too
      {{39, 39}, Kinds({1, 2})},                        // a half turn of the +Z layer
      {{1, 46}, Kinds({})},
  };
  Build(3, eGameStyle_Simul_1);
  for (const Case& row : cases) {
    SCOPED_TRACE(::testing::PrintToString(row.codes));
    // Moves are applied on top of the present cube, so each row has to start from home, with the
    // tilt of the previous row undone too.
    rig->RestoreHomeState();
    rig->ApplyMoveCodesInstantly(row.codes);
    TurnWholeCube(-71.0f, Vec3{0.2f, -1.0f, 0.4f});
    EXPECT_EQ(rig->Mission_One_SuccessCheck(), row.complete == kAllKinds);
    for (int style = 2; style <= 8; ++style) {
      Game().style = style;
      // Compares the rig's reading of real stickers with the bare rule applied to the expected
      // set, so the table above need not be repeated.
      EXPECT_EQ(rig->MissionMet(style), OtherMissionMet(style, row.complete)) << "mode " << style;
    }
  }
}

TEST_F(SolveCheckTest, CentreCubiesTurnedInPlaceStillCountAsSolved) {
  Build(3);
  // The centre of the +X face is cubie (3, 2, 2): index 14. Turning it about
  // its face normal keeps its sticker facing out; about another axis it does not.
  platform::GameObject& centre = *rig->cubes[14].cubeObject;
  centre.Rotate(Vec3{1, 0, 0}, 90.0f);
  rig->cubes[4].cubeObject->Rotate(Vec3{0, 0, -1}, 180.0f);  // the -Z centre, (2, 2, 1)
  EXPECT_TRUE(rig->Mission_One_SuccessCheck());
  // The +X sticker now points along Z while the other eight of its kind still face +X, so the kind
  // is no longer complete.
  centre.Rotate(Vec3{0, 1, 0}, 90.0f);
  EXPECT_FALSE(rig->Mission_One_SuccessCheck());
}

TEST_F(SolveCheckTest, ShufflesAndTheHintItemNeverReportASolve) {
  Build(3, eGameStyle_Simul_1);
  // The cube is solved and the flags are set by hand, one at a time, so each has to block the
  // report by itself.
  rig->isShuffling = true;
  EXPECT_FALSE(manager->SuccessCheck(true));
  rig->isShuffling = false;
  hint->isItem = true;
  EXPECT_FALSE(manager->SuccessCheck(true));
  hint->isItem = false;

  // A shuffle that passes through the solved cube on its way.
  rig->shuffleList = {12, 3, 20};
  // Code 3 takes back code 12, so the cube is solved after the second turn; code 20 then moves it
  // away again.
  rig->StartRoutine(rig->MakeshuffleCube(0, 30));
  RunUntilIdle();
  EXPECT_EQ(Game().shuffle, "|12|3|20");
  EXPECT_FALSE(shine->activeSelf());
  EXPECT_TRUE(events.empty());
  const std::vector<std::string> heard = game.audio().Heard();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "sound/06"), 0);
}

struct ConsequenceCase {
  int style;
  bool isAi;
  bool isSound;
  // The hooks expected to fire, in order. The opponent AI is stopped before the race is ended.
  std::vector<std::string> events;
};

// The suffixes keep the names unique: two rows share eGameStyle_Multi and differ only in isAi.
void PrintTo(const ConsequenceCase& c, std::ostream* out) {
  *out << GameStyleName(c.style) << (c.isAi ? "AgainstTheAI" : "") << (c.isSound ? "" : "Silent");
}

class SolveConsequenceTest : public SolveCheckTest, public ::testing::WithParamInterface<ConsequenceCase> {};

TEST_P(SolveConsequenceTest, ASolveStopsTheClockShowsTheShineAndClearsTheMoves) {
  const ConsequenceCase& row = GetParam();
  // A freshly built cube is already solved, so no move is needed to reach the solve.
  Build(2, row.style);
  Game().againstAI = row.isAi;
  // Filled beforehand so that the check for an empty list shows it was cleared, not that it had
  // been empty all along.
  rig->moveList = {3, 12};
  timer->TimerStart();
  ASSERT_TRUE(manager->SuccessCheck(row.isSound));
  EXPECT_FALSE(timer->isStart) << "a solve stops the clock";
  EXPECT_TRUE(rig->moveList.empty());
  EXPECT_TRUE(shine->activeSelf());
  EXPECT_EQ(events, row.events);
  // The whole list is compared, so a silent solve must add no sound at all and a normal one
  // exactly one.
  EXPECT_EQ(game.audio().Heard(), row.isSound ? std::vector<std::string>{"sound/06"} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Modes, SolveConsequenceTest,
                         ::testing::Values(ConsequenceCase{eGameStyle_Stage, false, true, {}},
                                           ConsequenceCase{eGameStyle_Simul_1, false, false, {}},
                                           ConsequenceCase{eGameStyle_Multi, false, true, {"race"}},
                                           ConsequenceCase{eGameStyle_Multi, true, true, {"ai", "race"}}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
