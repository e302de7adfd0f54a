// Whole play sessions on the real in-game scene, driven only by touches, the
// HUD's buttons, the back key and the data store, and read back only through
// the scene's objects, the store and the recorders. Each session's trace is
// compared with a golden file, so a rework of the play screen's insides shows
// at once any change a player could notice.
//
// To re-record after an intended change: BRINDLETON_RECORD_TRACES=1 and run
// the suite once; review the diff of tests/play/traces/ before committing it.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "core/cube_data.h"
#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "platform/ui.h"
#include "scenes/ingame_scene.h"
#include "tests/data/store_access.h"
#include "tests/play/fingers.h"

namespace game::testing {
namespace {

using platform::GameObject;
using platform::Vec2;

// A fixed step keeps the number of frames, and so the trace, the same on every run.
constexpr double kFrame = 0.01;

// Built from the source path, so golden files are read from and recorded into the source tree,
// which must be present when the suite runs.
std::filesystem::path TraceFile(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path() / "traces" / (name + ".trace");
}

// Rounds away the last bits of float noise; -0 prints as 0.
std::string Number(float value) {
  // For example, 0.70710677 becomes 0.707. A value of -0.0001 rounds to -0, which compares equal
  // to 0 and so prints as 0.000.
  const float rounded = std::round(value * 1000.0f) / 1000.0f;
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", rounded == 0.0f ? 0.0f : rounded);
  return text;
}

// Each test drives a session through the helpers, calls Mark at the moments worth recording, and
// ends with CompareWithGolden. Mark appends to one text, so the order and number of marks are part
// of the golden file. Scene objects are looked up by name at each use, so no pointer goes stale
// when Reload replaces the scene.
class SessionTrace : public ::testing::Test {
 protected:
  // The scene is registered for Reload to load by its id. The frame lets the store start up before
  // a test writes progress or a game into it.
  SessionTrace() {
    RegisterInGameScene(engine);
    hDataManager::getInstance(engine);
    game.RunFrames(1);
  }

  hDataManager& Store() { return hDataManager::getInstance(engine); }
  GameInPlay& Game() { return CurrentGame(engine); }
  // For a case to set up.
  SavedProgress& Progress() { return StoreTestAccess::Progress(Store()); }

  void StartScene() {
    engine.Build([&] { BuildInGameScene(engine); });
    game.RunFrames(1, kFrame);
  }

  // The store and the current game outlive the scene, so the new scene starts from whatever the
  // test has put there.
  void Reload() {
    engine.LoadScene(eSCENE_INGAME);
    game.RunFrames(2, kFrame);
  }

  void Frames(int count) { game.RunFrames(count, kFrame); }
  void Seconds(double seconds) { game.RunSeconds(seconds, kFrame); }

  // The assertion leaves only this helper, so after a missing button the session goes on and its
  // trace will differ as well.
  void Click(const std::string& button) {
    GameObject* object = engine.Find(button);
    ASSERT_NE(object, nullptr) << button;
    object->GetComponent<platform::Button>()->Click();
  }

  // The tile of `face` whose in-face layer numbers are (first, second), as the
  // tile's own touch data names them (Front/Back: Y, Z; Left/Right: X, Y; Top/Bottom: X, Z).
  Vec2 TileOnScreen(const std::string& face, int first, int second) {
    // Tiles sit two levels down, in sets under this parent.
    GameObject* tiles = engine.Find("TouchCheckPrefabParent");
    for (GameObject* set : tiles->children()) {
      for (GameObject* tile : set->children()) {
        if (tile->name() != face + "Touch(Clone)") continue;
        const auto* data = tile->GetComponent<touchCheckData>();
        const bool frontBack = face == "Front" || face == "Back";
        const bool leftRight = face == "Left" || face == "Right";
        // The face decides which two layer numbers count: Front with 1, 2 wants Ydata 1 and Zdata
        // 2, while Top with 1, 2 wants Xdata 1 and Zdata 2.
        const int a = frontBack ? data->Ydata : data->Xdata;
        const int b = frontBack ? data->Zdata : (leftRight ? data->Ydata : data->Zdata);
        if (a != first || b != second) continue;
        const platform::Vec3 point = engine.mainCamera()->WorldToScreenPoint(tile->GetChild(0)->position());
        return {point.x, point.y};
      }
    }
    // Records a failure but still returns a point, so the caller carries on with the screen
    // origin.
    ADD_FAILURE() << "no tile " << face << " " << first << "," << second;
    return {};
  }

  void Swipe(Vec2 from, Vec2 to) { OneFingerSwipe(game, from, to, kFrame); }
  // The wait of 0.3 seconds, 30 frames, lets the turn settle, so the next swipe or mark does not
  // meet a moving cube.
  void SwipeTiles(const std::string& face, int a1, int b1, int a2, int b2) {
    Swipe(TileOnScreen(face, a1, b1), TileOnScreen(face, a2, b2));
    Seconds(0.3);
  }
  void Pinch(float from, float to) { TwoFingerPinch(game, from, to, kFrame); }
  void DragBeside() { DragBesideTheCube(game, kFrame); }

  // What a player could notice at this moment, as text.
  void Mark(const std::string& label) {
    // Needs a built scene. Marking also consumes: the messages and sounds written here will not
    // appear in the next mark, so adding or removing a mark changes its neighbours.
    trace_ << "== " << label << "\n";
    const hDataManager& store = Store();
    trace_ << "moves " << Game().moveCount << " hints " << store.progress().iHintItem << " history '" << Game().shuffle
           << "' tutorialSeen " << store.progress().bIsTutorial << "\n";
    trace_ << "shown";
    for (const char* name : {"SkipBt", "SuccessShine", "ItemShineImg", "ResultObject", "ContinuePopup", "PauseObject",
                             "ShopObject", "TutorialStepOneHand", "TutorialStepTwoObj", "TutorialStepFourObj"}) {
      // Objects that are absent and objects that are hidden are both left out, so the trace does
      // not tell them apart.
      const GameObject* object = engine.Find(name);
      if (object != nullptr && object->activeInHierarchy()) trace_ << " " << name;
    }
    trace_ << "\nreset " << engine.Find("ReturnBt")->GetComponent<platform::Button>()->interactable() << " fov "
           << Number(engine.mainCamera()->fieldOfView) << "\n";
    const GameObject* block = engine.Find("CubeBlock");
    const platform::Quat turn = block->rotation();
    // A quaternion and its negative are the same rotation. Flipping the sign to keep w from being
    // negative gives one spelling: (-0.5, 0.5, 0.5, 0.5) is written as 0.500 -0.500 -0.500 -0.500.
    const float sign = turn.w < 0.0f ? -1.0f : 1.0f;
    trace_ << "block " << Number(sign * turn.w) << " " << Number(sign * turn.x) << " " << Number(sign * turn.y) << " "
           << Number(sign * turn.z) << "\n";
    for (const GameObject* cubie : block->children()) {
      const platform::Vec3 p = cubie->localPosition();
      trace_ << Number(p.x) << "," << Number(p.y) << "," << Number(p.z) << " ";
      // The sticker facings, which the rotation alone would show only up to sign.
      for (int sticker = 1; sticker <= 6; ++sticker) {
        // Stickers are children 1 to 6; inactive ones are skipped, so a cubie's line lists just
        // the stickers that are switched on.
        const GameObject* child = cubie->GetChild(sticker);
        if (child == nullptr || !child->activeSelf()) continue;
        // Undoes the block's own rotation. Dragging the whole cube then changes only the block
        // line, while a layer turn changes the cubie lines.
        const platform::Vec3 f = glm::inverse(block->rotation()) * child->forward();
        trace_ << sticker << ":" << Number(f.x) << "/" << Number(f.y) << "/" << Number(f.z) << " ";
      }
      trace_ << "\n";
    }
    trace_ << "sent";
    for (const std::string& message : game.native().messages) trace_ << " [" << message << "]";
    // Emptied so that the next mark lists only what is sent after this one.
    game.native().messages.clear();
    trace_ << "\nheard";
    const std::vector<std::string> heard = game.audio().Heard();
    // Heard returns the full list since the start, so printing begins where the last mark ended:
    // with 3 heard before and 5 now, entries 3 and 4 are written.
    for (std::size_t i = heardBefore_; i < heard.size(); ++i) trace_ << " " << heard[i];
    heardBefore_ = heard.size();
    trace_ << "\n";
  }

  void CompareWithGolden(const std::string& name) {
    const std::filesystem::path file = TraceFile(name);
    // Only the presence of the variable counts, whatever its value. A recording run compares
    // nothing, so it passes as long as the file can be written.
    if (std::getenv("BRINDLETON_RECORD_TRACES") != nullptr) {
      ASSERT_TRUE(platform::WriteFileAtomic(file, trace_.str()));
      return;
    }
    const std::optional<std::string> golden = platform::ReadTextFile(file);
    // A new session fails until its golden file has been recorded.
    ASSERT_TRUE(golden.has_value()) << "no golden trace " << file;
    EXPECT_EQ(trace_.str(), *golden) << "the session differs from " << file;
  }

  // Must stay above engine, which is initialised from it; members are built in the order they are
  // declared.
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  std::ostringstream trace_;
  std::size_t heardBefore_ = 0;
};

TEST_F(SessionTrace, StageGameWithTurnsUndoHintAndRunningOutOfMoves) {
  hDataManager& store = Store();
  Progress().bIsTutorial = true;
  // One hint in stock makes HintItemBt play the hint; with none it would open the shop.
  Progress().iHintItem = 1;
  store.StartStage(3, 7);
  // Set after StartStage, so the session uses this fixed shuffle and move allowance whatever the
  // stage start put there.
  Game().shuffle = "|1|20|40|12";
  Game().shuffleTurns = 4;
  Game().moveAllowance = 4;
  Game().moveCount = 4;
  StartScene();
  Seconds(0.25);
  Mark("shuffling");
  Seconds(3.0);
  Mark("shuffled");
  SwipeTiles("Front", 1, 1, 1, 2);
  SwipeTiles("Front", 2, 3, 3, 3);
  Mark("two turns");
  Click("UndoBt");
  Seconds(0.3);
  Mark("undone");
  // Moves the view first, so that ReturnBt has something to reset and the two marks can differ.
  DragBeside();
  Mark("dragged");
  Click("ReturnBt");
  Frames(1);
  Mark("reset");
  Click("HintItemBt");
  Seconds(3.0);
  Mark("hint");
  SwipeTiles("Right", 1, 1, 2, 1);
  Mark("one move left");
  SwipeTiles("Top", 2, 2, 2, 3);
  Mark("out of moves");
  // The first press answers the out-of-moves offer; the second shows what the key does on the
  // screen that follows.
  game.TapKey(platform::Key::Escape);
  Frames(1);
  Mark("back key");
  game.TapKey(platform::Key::Escape);
  Frames(1);
  Mark("back key again");
  CompareWithGolden("stage_game");
}

// No shuffle is given here, so the game generates one. The trace includes the history, so that
// shuffle must come out the same on every run.
TEST_F(SessionTrace, ClassicGameLeftAndResumed) {
  hDataManager& store = Store();
  Progress().bIsTutorial = true;
  Game().style = eGameStyle_Simul_1;
  Game().cubeSize = 3;
  StartScene();
  Seconds(0.5);
  Mark("shuffling");
  Click("SkipBt");
  Frames(1);
  Mark("skipped");
  SwipeTiles("Front", 1, 1, 1, 2);
  SwipeTiles("Top", 1, 1, 2, 1);
  Mark("two turns");
  Click("UndoBt");
  Seconds(0.3);
  Mark("undone");
  // Leaving saves the game as the exit popup does; the next visit resumes it.
  store.SaveSimulationTime(0, 1, 2, 3, 3, Game().shuffle, Game().moveCount, eGameStyle_Simul_1 - 1);
  // The history goes through the saved record and back, so the resumed cube depends on what was
  // stored and not on what was still in memory.
  const SimulationRecord saved = store.LoadSimulationTime(3, eGameStyle_Simul_1 - 1);
  Game().shuffle = saved.shuffle.value_or("");
  Reload();
  Mark("resumed");
  SwipeTiles("Front", 1, 1, 1, 2);
  Mark("turned after resume");
  CompareWithGolden("classic_game");
}

TEST_F(SessionTrace, ClassicGameLeftDuringItsShuffle) {
  Progress().bIsTutorial = true;
  Game().style = eGameStyle_Simul_3;
  Game().cubeSize = 4;
  StartScene();
  // Long enough to be under way but not finished, so the message below arrives in the middle of
  // the shuffle.
  Seconds(1.2);
  Mark("shuffling");
  // Calls the handler by object and method name, so renaming either would break this session.
  engine.SendMessage("GameManager", "onResumeCheck", "");
  Frames(1);
  Mark("returned to the foreground");
  // A second of frames exposes anything that still runs after the return: compared with the mark
  // before, it would show as moved cubies, a longer history or new sounds.
  Seconds(1.0);
  Mark("paused a second");
  CompareWithGolden("classic_left_in_shuffle");
}

// The tutorial asks for a zoom, a rotation and a turn, in that order. Each gesture is made when
// its step is due, and the marks show what it changed.
TEST_F(SessionTrace, FirstStageTutorial) {
  hDataManager& store = Store();
  store.StartStage(3, 1);
  Game().shuffle = "|1|20";
  Game().shuffleTurns = 2;
  StartScene();
  Seconds(0.25);
  Click("SkipBt");
  Frames(1);
  Mark("step one");
  // A swipe and a drag come too early here, while the step still waits for the pinch, so neither
  // may move the cube or the view.
  SwipeTiles("Front", 1, 1, 1, 2);
  DragBeside();
  Mark("swipes and drags ignored");
  Pinch(200.0f, 300.0f);
  // Gives the tutorial time to move on to its next step before the next gesture.
  Seconds(0.25);
  Mark("zoomed");
  DragBeside();
  Seconds(0.25);
  Mark("rotated");
  SwipeTiles("Front", 1, 1, 1, 2);
  Seconds(0.25);
  Mark("turned");
  SwipeTiles("Front", 2, 3, 3, 3);
  Mark("free play");
  CompareWithGolden("first_stage_tutorial");
}

TEST_F(SessionTrace, ClassicTutorialOnTheFirstClassicGame) {
  // The unseen flag is what sets this session apart from the other classic ones, which mark the
  // tutorial as seen.
  Progress().bIsTutorial = false;
  Game().style = eGameStyle_Simul_1;
  Game().cubeSize = 2;
  StartScene();
  // Lets the shuffle run to its end without SkipBt, since the tutorial is looked for after it.
  Seconds(8.0);
  Mark("after the shuffle");
  CompareWithGolden("classic_tutorial");
}

}  // namespace
}  // namespace game::testing
