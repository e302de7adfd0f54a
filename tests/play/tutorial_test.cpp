// The first-game tutorial on the real in-game scene, and its hand motions.

#include <string>

#include "data/game_in_play.h"
#include "platform/ui.h"
#include "play/tutorial_hands.h"
#include "tests/play/play_fixture.h"

namespace game::testing {
namespace {

using platform::Vec2;

// Builds on the play fixture with a starting stage, a home test for the cube and a way to aim at
// named UI objects. The tests follow tutorialStep, which is 0 when no tutorial is running.
class TutorialTest : public PlayTest {
 protected:
  void StartStageOne() { StartStillStage(3, 1, 10); }
  bool AtHome() const {
    // q and -q are the same rotation, so the sign of the dot product is dropped. The product is
    // the cosine of half the angle away from home, so 0.99999 allows about half a degree.
    return std::abs(glm::dot(rig->CubeBlock->localRotation(), platform::IdentityQuat())) > 0.99999f &&
           std::abs(glm::dot(rig->TouchCheckParent->localRotation(), platform::IdentityQuat())) > 0.99999f;
  }
  void Settle() { game.RunSeconds(0.25, kFrame); }
  // The rect is in canvas units and taps are in screen pixels, hence the scale: a centre of (100,
  // 50) on a canvas scaled by 2 is tapped at (200, 100). The named object must exist and carry a
  // RectTransform.
  Vec2 ScreenCentreOf(const std::string& name) const {
    const auto* rect = engine.Find(name)->GetComponent<platform::RectTransform>();
    return rect->CanvasRect().center() * rect->canvas()->scaleFactor();
  }
};

TEST_F(TutorialTest, TheRotateStepEndsOnlyOnADragBesideTheCube) {
  StartStageOne();
  Pinch(200.0f, 300.0f);
  Settle();
  ASSERT_EQ(tutorial->tutorialStep, 2);
  // Taps on the buttons and beside the cube, and a drag that begins on a button.
  for (const char* button : {"UndoBt", "HintItemBt", "ReturnBt", "HelpBt", "PauseBt"}) {
    game.Tap(ScreenCentreOf(button));
    RunFrames(1);
    EXPECT_EQ(tutorial->tutorialStep, 2) << button;
    // What the button opened (the pause popup, the shop) closes again.
    if (popups->Hold() != InputHold::None) {
      game.TapKey(platform::Key::Escape);
      RunFrames(1);
    }
    ASSERT_EQ(popups->Hold(), InputHold::None) << button;
  }
  game.Tap(Vec2{20.0f, 500.0f});
  RunFrames(1);
  // The finger lands 40 pixels off the button's centre and then moves 300 further. Down and move
  // get a frame each, so the start on the button is seen before the drag.
  const Vec2 onUndo = ScreenCentreOf("UndoBt") + Vec2{0.0f, 40.0f};
  game.TouchDown(0, onUndo);
  RunFrames(1);
  game.TouchMove(0, onUndo + Vec2{0.0f, 300.0f});
  RunFrames(1);
  game.TouchUp(0, onUndo + Vec2{0.0f, 300.0f});
  Settle();
  EXPECT_EQ(tutorial->tutorialStep, 2);

  // The step does end on a drag begun beside the cube, so the refusals above did not come from a
  // tutorial that had stopped listening.
  DragBeside();
  Settle();
  EXPECT_EQ(tutorial->tutorialStep, 3);
}

TEST_F(TutorialTest, StageOneTeachesZoomThenRotateThenTurn) {
  StartStageOne();
  ASSERT_EQ(tutorial->tutorialStep, 1);
  // Swipes and drags do nothing yet.
  Swipe(Tile("Front", 1, 1), Tile("Front", 1, 2));
  DragBeside();
  RunUntilIdle();
  EXPECT_TRUE(rig->moveList.empty());
  EXPECT_TRUE(AtHome());
  // Two fingers placed and lifted without moving do not count as a zoom.
  Pinch(200.0f, 200.0f);
  Settle();
  EXPECT_EQ(tutorial->tutorialStep, 1);

  Pinch(200.0f, 300.0f);
  Settle();
  ASSERT_EQ(tutorial->tutorialStep, 2);
  EXPECT_EQ(view->mainCamera->fieldOfView, 80.0f);
  EXPECT_TRUE(tutorial->_TutorialStepTwoObj->activeSelf());
  EXPECT_FALSE(tutorial->_TutorialStepOneHand->activeSelf());
  Pinch(200.0f, 400.0f);  // zoom is held back from here on
  EXPECT_EQ(view->mainCamera->fieldOfView, 80.0f);
  Swipe(Tile("Front", 1, 1), Tile("Front", 1, 2));
  RunUntilIdle();
  EXPECT_TRUE(rig->moveList.empty());

  DragBeside();
  // Has to be read before Settle: the drag really turns the cube, and the end of the step brings
  // it home within that quarter second.
  EXPECT_FALSE(AtHome());
  Settle();
  ASSERT_EQ(tutorial->tutorialStep, 3);
  EXPECT_TRUE(AtHome());
  EXPECT_TRUE(tutorial->_TutorialStepFourObj->activeSelf());
  // Undo, the hint and the reset wait for the tutorial's end.
  Progress().iHintItem = 2;
  hint->ItemBt();
  EXPECT_EQ(Store().progress().iHintItem, 2);

  const float startZoom = 60.0f;
  // The field of view is 80 here. Were it already 60, the check for 60 at the end would pass
  // without the tutorial putting the zoom back.
  ASSERT_NE(view->mainCamera->fieldOfView, startZoom);
  EXPECT_FALSE(view->_returnBt->interactable()) << "the step put the cube home";

  TurnOnce();
  Settle();
  EXPECT_EQ(tutorial->tutorialStep, 0);
  EXPECT_EQ(rig->moveList.size(), 1u);
  EXPECT_EQ(view->mainCamera->fieldOfView, startZoom);
  EXPECT_FALSE(view->_returnBt->interactable());
  for (const platform::GameObject* object : {tutorial->_TutorialStepOneHand, tutorial->_TutorialStepTwoObj,
                                             tutorial->_TutorialStepThreeObj, tutorial->_TutorialStepFourObj}) {
    EXPECT_FALSE(object->activeSelf()) << object->name();
  }
}

TEST_F(TutorialTest, ClassicShowsItOnceEver) {
  Game().style = eGameStyle_Simul_1;
  Game().cubeSize = 2;
  ASSERT_FALSE(Store().progress().bIsTutorial);
  StartScene();
  RunFrames(2);
  manager->SkipBt();
  EXPECT_EQ(tutorial->tutorialStep, 1);
  // The flag is set as soon as the tutorial shows, with step 1 still undone, so a player who
  // leaves early does not see it again.
  EXPECT_TRUE(Store().progress().bIsTutorial);
  EXPECT_TRUE(tutorial->_TutorialStepOneHand->activeSelf());

  // The next classic game, of another size and mode.
  Game().style = eGameStyle_Simul_4;
  Game().cubeSize = 3;
  Game().shuffle.clear();
  engine.LoadScene(eSCENE_INGAME);
  RunFrames(2);
  // Loading the scene builds new objects, so the fixture's pointers to the old manager and
  // tutorial are fetched again before use.
  manager = engine.FindObjectOfType<GameManager>();
  tutorial = engine.FindObjectOfType<PlayTutorial>();
  ASSERT_NE(manager, nullptr);
  ASSERT_NE(tutorial, nullptr);
  RunFrames(2);
  manager->SkipBt();
  EXPECT_EQ(tutorial->tutorialStep, 0);
  EXPECT_FALSE(tutorial->_TutorialStepOneHand->activeSelf());
}

TEST(TutorialHandsTest, TheSwipeHandLoopsBackToItsStart) {
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  platform::GameObject* root = engine.CreateObject("Hint");
  // Kept inactive while it is put together, so the motion first runs with its hand set and the
  // hand at its starting place.
  root->SetActive(false);
  platform::GameObject* hand = engine.CreateObject("Hand", root);
  auto* rect = hand->AddComponent<platform::RectTransform>();
  rect->anchoredPosition = Vec2{220.0f, -60.0f};
  auto* motion = root->AddComponent<TutorialTwo>();
  motion->_HandImg = hand;
  root->SetActive(true);
  float lowest = 1000.0f;
  float highest = -1000.0f;
  bool returned = false;
  for (int step = 0; step < 400 && !returned; ++step) {
    game.RunFrames(1, TutorialHandMotion::kStepSeconds);
    lowest = std::min(lowest, rect->anchoredPosition.x);
    highest = std::max(highest, rect->anchoredPosition.x);
    // The hand also stands at x 220 at the start, so being there counts only once the right end,
    // 320, has been reached. The comparison is exact: the loop must land on the start, not near
    // it.
    returned = highest >= 320.0f && rect->anchoredPosition == Vec2{220.0f, -60.0f};
  }
  EXPECT_TRUE(returned);
  EXPECT_LE(lowest, 120.0f);
  EXPECT_GE(highest, 320.0f);
  // Hidden and shown again, it starts over from its first place.
  game.RunFrames(7, TutorialHandMotion::kStepSeconds);
  root->SetActive(false);
  // No frame runs between this and the checks, so the reset has to happen in the activation
  // itself.
  root->SetActive(true);
  EXPECT_EQ(rect->anchoredPosition, (Vec2{220.0f, -60.0f}));
  EXPECT_EQ(motion->moveDirection, 1);
}

}  // namespace
}  // namespace game::testing
