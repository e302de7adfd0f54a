/*
 * Checks that a classic game's move history, kept in the store as text such as "|12|21", replays
 * to the cube it was recorded from. The usual path is text to ParseShuffleString, to
 * rig->shuffleList, to the manager's SimulLoadCube, after which the cube's snapshot is compared
 * with one built by applying the expected codes directly. The store is shared by successive play
 * screens and carries the history between them. Both ways of building a cube start from the home
 * state, so a rig that is used again has to be restored first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/shuffle_string.h"
#include "platform/engine.h"
#include "tests/core/cube_fixture.h"

namespace game::testing {
namespace {

constexpr int kClassicShuffleLength = 30;

// The tests work through the inherited manager and rig pointers, which NewPlayScreen points at a
// later screen.
class SavedCubeTest : public CubeTest {
 protected:
  // The opening of a new classic game, as the play set-up starts it.
  void StartClassicShuffle() {
    // The running shuffle adds its moves to this text, so anything left over would be counted as
    // played.
    Store().stage_ShuffleData.clear();
    manager->record.shuffleTimes = 1;
    manager->MakeshuffleCount(rig->cubeMaxSize, kClassicShuffleLength);
    // MakeshuffleCount has just filled record.shuffleData. A bar stands before each code, so the
    // first piece of the split text is empty and FromSecond skips it.
    rig->shuffleList = ParseShuffleString(manager->record.shuffleData, ShufflePieces::FromSecond);
    rig->StartRoutine(rig->MakeshuffleCube(0, 30));
  }

  // A second play screen on the same engine and store, as the next visit's scene.
  void NewPlayScreen(int size) {
    const PlayScreen next = AddPlayScreen(*engine.CreateObject("GameManager"));
    next.rig->CubeBlock = engine.CreateObject("CubeBlock");
    next.rig->TouchCheckPrefabParent = engine.CreateObject("TouchCheckPrefabParent");
    // The size is set before CreateCube, and the cube type comes from the shared store, so the new
    // cube matches the old one's type.
    next.rig->cubeMaxSize = size;
    next.rig->CreateCube(size, Store().iCurrentCubeType);
    manager = next.manager;
    rig = next.rig;
  }

  std::vector<CubieState> CubeAfter(const std::vector<int>& codes) {
    // This works on the fixture's own cube and leaves it in the resulting state, so callers that
    // go on using the same rig restore it first.
    rig->RestoreHomeState();
    rig->ApplyMoveCodesInstantly(codes);
    return Snapshot();
  }
};

TEST_F(SavedCubeTest, LeavingDuringTheOpeningShuffleResumesWithTheWholeShuffle) {
  Build(3, eGameStyle_Simul_1);
  StartClassicShuffle();
  const std::vector<int> shuffle = rig->shuffleList;
  ASSERT_EQ(shuffle.size(), static_cast<std::size_t>(kClassicShuffleLength));
  // Sixty frames should stop part of the way through. The assertions below fail the test if the
  // shuffle has already ended or not yet begun.
  RunFrames(60);
  ASSERT_TRUE(rig->isShuffling);
  const std::size_t played = ParseShuffleString(Store().stage_ShuffleData, ShufflePieces::NonEmpty).size();
  ASSERT_GT(played, 0u);
  ASSERT_LT(played, shuffle.size());

  // The pause screen's exit: settle the shuffle, then keep the unfinished game.
  manager->Simul_RetryCall();
  // The last argument is the mode's slot, the game style less one. That is why the record is read
  // back below with size 3 and slot 0.
  Store().SaveSimulationTime(0, 0, 4, 20, 3, Store().stage_ShuffleData, 0, eGameStyle_Simul_1 - 1);
  // A shuffle routine that was still alive would go on adding moves in these frames and change the
  // history.
  RunFrames(100);
  EXPECT_EQ(Store().stage_ShuffleData, FormatShuffleString(shuffle)) << "the stopped shuffle stays stopped";

  // Taken while rig still means the first screen, before NewPlayScreen replaces it.
  const std::vector<CubieState> wholeShuffle = CubeAfter(shuffle);
  // The next visit reads the record and replays it.
  ASSERT_TRUE(Store().IsSimulDataExist(3, 0));
  const SimulationRecord record = Store().LoadSimulationTime(3, 0);
  ASSERT_TRUE(record.shuffle.has_value());
  Store().stage_ShuffleData = *record.shuffle;
  NewPlayScreen(3);
  rig->shuffleList = ParseShuffleString(Store().stage_ShuffleData, ShufflePieces::NonEmpty);
  manager->SimulLoadCube();
  ExpectSameCube(Snapshot(), wholeShuffle);
  ExpectGeometryMatchesLayerNumbers();
}

TEST_F(SavedCubeTest, OnlyARunningClassicShuffleRewritesTheHistory) {
  struct Case {
    const char* name;
    int gameStyle;
    bool shuffling;
  };
  // Each row meets just one of the two conditions: the first is classic but not shuffling, the
  // second is shuffling but not classic.
  const std::vector<Case> cases{{"classic after its shuffle", eGameStyle_Simul_3, false},
                                {"stage play during its shuffle", eGameStyle_Stage, true}};
  Build(3);
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    Store().gameStyle = row.gameStyle;
    rig->RestoreHomeState();
    // The record and the history differ on purpose. If the call copied the record into the store,
    // "|5" would be replaced and the check would fail.
    manager->record.shuffleData = "|1|20|39";
    Store().stage_ShuffleData = "|5";
    rig->isShuffling = row.shuffling;
    rig->StartRoutine(rig->RotateXCube(2, 90, true, 30, 0, true));
    manager->Simul_RetryCall();
    EXPECT_EQ(Store().stage_ShuffleData, "|5");
    // Ten frames are enough for a live turn to finish and clear isTurnning. A stopped routine
    // never reaches that point, so the flag stays true, and the expected value equals
    // row.shuffling.
    RunFrames(10);
    // Without a shuffle the running turn goes on; with one everything stops.
    EXPECT_EQ(rig->isTurnning, row.shuffling);
    // A stopped turn cannot clear its own flags, so they are reset by hand before the next row.
    manager->StopAllRoutines();
    rig->isTurnning = false;
    rig->isShuffling = false;
  }
}

// On a 3-cube a history |12, then the move 21 and its undo, gives |12|21|30,
// which replays to the cube after the single move 12.
TEST_F(SavedCubeTest, AMoveAndItsUndoJoinTheHistoryAndReplayToTheCubeBefore) {
  Build(3, eGameStyle_Simul_1);
  const std::vector<CubieState> afterTwelve = CubeAfter({12});
  rig->RestoreHomeState();
  Store().stage_ShuffleData = "|12";
  rig->shuffleList = ParseShuffleString(Store().stage_ShuffleData, ShufflePieces::NonEmpty);
  manager->SimulLoadCube();
  EXPECT_EQ(Store().stage_ShuffleData, "|12") << "a replay records nothing";
  EXPECT_TRUE(rig->moveList.empty());
  ExpectSameCube(Snapshot(), afterTwelve);

  PlayTurn(rig->RotateYCube(3, 90, true, 30, 0, false));  // move 21
  manager->UndoBt();
  RunUntilIdle();
  // Undo lengthens the history instead of shortening it: the undone 21 stays and its reverse, 30,
  // is added after it.
  EXPECT_EQ(Store().stage_ShuffleData, "|12|21|30");
  ExpectSameCube(Snapshot(), afterTwelve);

  // The cube goes home first, so the match below comes from the text alone and not from the turns
  // just played.
  rig->RestoreHomeState();
  rig->shuffleList = ParseShuffleString(Store().stage_ShuffleData, ShufflePieces::NonEmpty);
  manager->SimulLoadCube();
  ExpectSameCube(Snapshot(), afterTwelve);
}

TEST_F(SavedCubeTest, AResumedHistorySkipsWhatDoesNotDecode) {
  struct Case {
    const char* history;
    std::vector<int> applied;
  };
  // 99, 54 and -3 are outside the usable codes for this cube and x is no number, and each is
  // dropped without ending the replay. The bar at the end of "|12|x|21|" leaves an empty piece,
  // which NonEmpty skips. "12|21" keeps its first code, which FromSecond would have lost.
  const std::vector<Case> cases{
      {"|12|99|21", {12, 21}}, {"|12|x|21|", {12, 21}}, {"12|21", {12, 21}}, {"", {}}, {"|54|-3", {}}};
  Build(3, eGameStyle_Simul_2);
  for (const Case& row : cases) {
    SCOPED_TRACE(row.history);
    const std::vector<CubieState> expected = CubeAfter(row.applied);
    rig->RestoreHomeState();
    rig->shuffleList = ParseShuffleString(row.history, ShufflePieces::NonEmpty);
    manager->SimulLoadCube();
    ExpectSameCube(Snapshot(), expected);
  }
}

}  // namespace
}  // namespace game::testing
