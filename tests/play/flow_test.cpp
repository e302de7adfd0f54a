// The play flow of each mode on the real in-game scene.

#include "bridge/native_protocol.h"
#include "core/move_code.h"
#include "play/play_mode.h"
#include "play/timer_text.h"
#include "tests/play/play_fixture.h"

namespace game::testing {
namespace {

// Reads the state through the whole hierarchy, so an object that is itself switched on still
// counts as hidden under a switched-off parent.
bool Shown(const platform::GameObject* object) { return object->activeInHierarchy(); }

TEST_F(PlayTest, StageMovesDropPerTurnAndRunningOutOffersTheContinue) {
  StartStillStage(3, 7, 2);
  rig->ApplyMoveCodesInstantly({3, 41});  // shuffled, so the undo solves nothing
  TurnOnce();
  // The allowance starts at 2 and one turn leaves 1, which is still above the limit, so no result
  // may show yet.
  EXPECT_EQ(Game().moveCount, 1);
  EXPECT_FALSE(Shown(popups->ResultObject));
  // An undo turn is not counted.
  manager->UndoBt();
  RunUntilIdle();
  EXPECT_EQ(Game().moveCount, 1);
  // Makes sure the clock is running before the last turn, so that finding it stopped below can
  // only come from running out of moves.
  manager->timer->TimerStart();
  TurnOnce();
  EXPECT_EQ(Game().moveCount, 0);
  EXPECT_TRUE(Shown(popups->ResultObject));
  EXPECT_TRUE(Shown(popups->ContinuePopup));
  EXPECT_FALSE(Shown(popups->ResultPopup));
  EXPECT_FALSE(manager->timer->isStart);
}

TEST_F(PlayTest, AfterAContinueTheOfferNeverShowsAgain) {
  StartStillStage(3, 7, 1);
  // Set by hand to the count a game holds after a continue. Three turns take it through -201 and
  // -202 to -203, so it never lands on 0, the value that opened the offer in the test above.
  Game().moveCount = -200;
  for (int turn = 0; turn < 3; ++turn) TurnOnce();
  EXPECT_EQ(Game().moveCount, -203);
  EXPECT_FALSE(Shown(popups->ContinuePopup));
  EXPECT_FALSE(Shown(popups->ResultObject));
}

TEST_F(PlayTest, StageOneNeverDropsAndAlwaysStartsTheTutorial) {
  // An allowance of 1 makes the check sharp: a single counted turn would reach 0 and open the
  // result.
  StartStillStage(4, 1, 1);
  EXPECT_EQ(tutorial->tutorialStep, 1);
  EXPECT_TRUE(Shown(tutorial->_TutorialStepOneHand));
  tutorial->tutorialStep = 0;  // past the tutorial
  for (int turn = 0; turn < 3; ++turn) TurnOnce();
  // Three recorded turns prove that the swipes did reach the cube, so the unchanged count is not
  // the result of missed touches.
  EXPECT_EQ(rig->moveList.size(), 3u);
  EXPECT_EQ(Game().moveCount, 1);
  EXPECT_FALSE(Shown(popups->ResultObject));
}

TEST_F(PlayTest, StageShufflePlaysTheRecordAndShowsSkip) {
  PrepareStage(3, 5, "|1|20|40", 20);
  StartScene();
  EXPECT_TRUE(rig->isShuffling);
  game.RunSeconds(0.25, kFrame);
  EXPECT_TRUE(Shown(manager->_SkipObject));
  // Each bar starts an entry, so the leading one yields no empty move: "|1|20|40" becomes 1, 20,
  // 40.
  EXPECT_EQ(rig->shuffleList, (std::vector<int>{1, 20, 40}));
  RunUntilIdle();
  EXPECT_FALSE(Shown(manager->_SkipObject));
  // The cube must end unsolved, which shows that the recorded turns really changed it.
  EXPECT_FALSE(rig->Mission_One_SuccessCheck());
  EXPECT_TRUE(Shown(manager->SingleObject));
  EXPECT_TRUE(Shown(manager->StageImg));
  EXPECT_FALSE(Shown(manager->MultiObject));
  EXPECT_FALSE(Shown(manager->SimulImg));
}

TEST_F(PlayTest, ClassicCountsEverySwipeThatReachesAnotherTile) {
  Game().style = eGameStyle_Simul_2;
  Game().cubeSize = 3;
  Progress().bIsTutorial = true;
  StartScene();
  EXPECT_TRUE(Shown(manager->_SkipObject));
  EXPECT_FALSE(Shown(manager->_hintItembt));
  EXPECT_FALSE(Shown(manager->_helpBt));  // help only for the whole-cube mission
  RunFrames(2);                           // the shuffle's first turn is under way
  manager->SkipBt();
  TurnOnce();
  // A swipe onto the opposite face turns nothing but still counts.
  game.TouchDown(0, ScreenOf(Tile("Front", 2, 2)));
  RunFrames(1);
  // Both frames get the same rotation because a normal drag keeps them equal. The finger stays
  // down meanwhile, so the press that began on Front can go on to Back.
  for (platform::GameObject* frame : {rig->TouchCheckParent, rig->CubeBlock}) {
    frame->SetLocalRotation(platform::AngleAxis(180.0f, platform::kUp));
  }
  game.TouchMove(0, ScreenOf(Tile("Back", 2, 2)));
  RunFrames(1);
  game.TouchUp(0, ScreenOf(Tile("Back", 2, 2)));
  RunUntilIdle();
  // The ordinary turn adds one count and one recorded move; the swipe onto the opposite face adds
  // a count alone. That gives 2 against 1.
  EXPECT_EQ(Game().moveCount, 2);
  EXPECT_EQ(rig->moveList.size(), 1u);
}

TEST_F(PlayTest, ClassicResumesASavedCubeAtOnceWithNoShuffleAndNoSkip) {
  // The store takes the style less one, while the session below holds the style itself. The
  // shuffle text has to agree in both places.
  Store().SaveSimulationTime(0, 2, 3, 4, 3, "|12|21", 2, eGameStyle_Simul_3 - 1);
  Game().style = eGameStyle_Simul_3;
  Game().cubeSize = 3;
  Game().shuffle = "|12|21";
  StartScene();
  EXPECT_FALSE(rig->isShuffling);
  EXPECT_FALSE(Shown(manager->_SkipObject));
  // Undoing the two moves by hand solves the cube: it was replayed.
  rig->RotateCube_MapTool(*DecodeMoveCode(*InverseMoveCode(21)));
  rig->RotateCube_MapTool(*DecodeMoveCode(*InverseMoveCode(12)));
  EXPECT_TRUE(rig->Mission_One_SuccessCheck());
}

TEST_F(PlayTest, ClassicWithADamagedRecordShufflesAfreshAndSaysSo) {
  // The record of a game in progress, cut short by a crash of the disk.
  const std::filesystem::path record = game.dataDir() / "3simuldata2.xml";
  // The text breaks off inside an element, so it cannot parse as XML. It has to be on disk before
  // the scene starts, and without it the test would only exercise an ordinary new game.
  ASSERT_TRUE(platform::WriteFileAtomic(record, "<?xml version=\"1.0\"?><DataInfo><Data><hour>0</hour><min>2"));
  Game().style = eGameStyle_Simul_3;
  Game().cubeSize = 3;
  StartScene();
  RunFrames(3);
  EXPECT_FALSE(rig->shuffleList.empty());
  EXPECT_TRUE(rig->isShuffling) << "not resumed as a solved cube";
  const platform::GameObject* notice = game.engine().Find("PlayerNotice");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->children().front()->GetComponent<platform::Label>()->text(), "A damaged classic game was found");
}

TEST_F(PlayTest, VersusSetsUpTheVersusRowOnAThreeCube) {
  Game().style = eGameStyle_Multi;
  Game().cubeSize = 5;  // whatever the menu left, the race is on a 3x3x3
  // The row is replaced before the scene starts, and versusRow picks the same index, 4. The
  // shuffle expected below is this row's last field.
  StoreTestAccess::VersusRows(Store())[4] = "4,x,3,y,|3|22|41";
  Game().versusRow = 4;
  StartScene();
  EXPECT_EQ(rig->cubes.size(), 27u);
  game.RunSeconds(0.25, kFrame);
  EXPECT_EQ(rig->shuffleList, (std::vector<int>{3, 22, 41}));
  EXPECT_EQ(Game().cubeSize, 3);
  EXPECT_FALSE(Shown(manager->_SkipObject));
  EXPECT_TRUE(Shown(manager->MultiObject));
  EXPECT_FALSE(Shown(manager->SingleObject));
  // The back key never pauses a race.
  bool paused = false;
  // Replacing the callback records a pause request without opening anything.
  popups->screens.PauseBtClick = [&] { paused = true; };
  game.TapKey(platform::Key::Escape);
  EXPECT_FALSE(paused);
}

TEST_F(PlayTest, HintItemIsSpentAndSavedBeforeTheScrambleAndEndsOneTurnFromSolved) {
  StartStillStage(3, 7, 20);
  Progress().iHintItem = 3;
  hint->ItemBt();
  // Read from the store with no frame run since the press, so the spent item must already be
  // saved: 3 - 1 = 2.
  EXPECT_EQ(Store().progress().iHintItem, 2);
  EXPECT_TRUE(hint->isItem);
  RunFrames(2);
  RunUntilIdle();
  EXPECT_FALSE(hint->isItem);
  bool oneTurnSolves = false;
  // Tries one quarter turn of layer 1 about each axis, in one direction only, and takes it back
  // before the next so that the trials do not add up. The hint must therefore leave the cube
  // exactly one of these three turns from solved.
  for (const TurnAxis axis : {TurnAxis::X, TurnAxis::Y, TurnAxis::Z}) {
    rig->RotateCube_MapTool(LayerTurn{axis, false, 1});
    oneTurnSolves = oneTurnSolves || rig->Mission_One_SuccessCheck();
    rig->RotateCube_MapTool(LayerTurn{axis, true, 1});
  }
  EXPECT_TRUE(oneTurnSolves);
  // The hint's own turns neither use up the allowance nor enter the list that undo works from.
  EXPECT_EQ(Game().moveCount, 20);
  EXPECT_TRUE(rig->moveList.empty());
  game.RunSeconds(2.5, kFrame);
  EXPECT_FALSE(Shown(hint->ItemShineImg));
}

TEST_F(PlayTest, HintWithNoItemsOpensTheShop) {
  StartStillStage();
  Progress().iHintItem = 0;
  hint->ItemBt();
  EXPECT_TRUE(Shown(popups->shopObject));
  EXPECT_FALSE(rig->isShuffling);
}

TEST_F(PlayTest, ResumeOpensThePauseUnlessTheResultShowsAndLosesARace) {
  StartStillStage();
  int pauses = 0;
  popups->screens.PauseBtClick = [&] { ++pauses; };
  // Goes by object and method name, as a message from the native side does; the later calls use
  // the method directly.
  engine.SendMessage(native_objects::kPlayController, native_methods::kOnResumeCheck, "");
  EXPECT_EQ(pauses, 1);
  popups->ResultObject->SetActive(true);
  manager->onResumeCheck();
  EXPECT_EQ(pauses, 1);

  Game().style = eGameStyle_Multi;
  // Hidden again so that the last check passes only if the resume itself opens the result. The
  // replaced callback merely notes the code and shows nothing.
  popups->ResultObject->SetActive(false);
  int result = -1;
  popups->screens.SetResultPopup = [&](int code) { result = code; };
  manager->onResumeCheck();
  EXPECT_EQ(result, 1);
  EXPECT_TRUE(Shown(popups->ResultObject));
}

}  // namespace
}  // namespace game::testing
