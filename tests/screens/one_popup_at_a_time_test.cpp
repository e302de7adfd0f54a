// The popups of play as the player meets them, step by step along every path
// that opens one: at each step at most one dialog shows (none is drawn over
// another), and each row of its buttons stands centred in it.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/theme.h"
#include "platform/ui.h"
#include "tests/screens/screens_fixture.h"

namespace game::testing {
namespace {

using platform::GameObject;

// Walks the game through tables of steps and checks the whole screen after each one. A PathCase
// lists named steps; PopupPathTest runs their actions in order on one running game, so each step
// starts from what the last one left showing. Check then gathers the outermost shown dialogs from
// all engine objects, allows one at most, and compares the middle of each button row with the
// middle of its dialog. Helpers such as Click, RunOut and ClearStage bring the game to the state a
// step needs.
class OnePopupTest : public ScreensTest {
 protected:
  static constexpr float kTolerance = 1.0f;  // canvas units

  // A dialog: a shown panel with a title, not inside another one.
  static bool IsDialog(const GameObject& object) {
    const auto* image = object.GetComponent<platform::Image>();
    // Both signs are needed: a panel without a child "Title" is taken as plain background and not
    // counted.
    return image != nullptr && image->sprite == platform::theme::sprites::kPanel && object.Find("Title") != nullptr;
  }
  std::vector<const GameObject*> ShownDialogs() const {
    std::vector<const GameObject*> dialogs;
    for (const auto& object : engine.objects()) {
      // activeInHierarchy also rules out a panel that is on itself but stands under a parent that
      // is off.
      if (object->destroyed() || !object->activeInHierarchy() || !IsDialog(*object)) continue;
      bool nested = false;
      // Climbs until a dialog is found or the parents run out. A titled panel within a dialog is
      // part of it, so the two count as one.
      for (const GameObject* up = object->parent(); up != nullptr && !nested; up = up->parent()) nested = IsDialog(*up);
      if (!nested) dialogs.push_back(object.get());
    }
    return dialogs;
  }

  static platform::Rect RectOf(const GameObject& object) {
    return object.GetComponent<platform::RectTransform>()->CanvasRect();
  }
  static void CollectButtons(const GameObject& object, std::vector<const GameObject*>& buttons) {
    for (const GameObject* child : object.children()) {
      // Skips the whole branch below a child that is off. activeSelf is enough, as the search
      // starts at a shown dialog and goes down only through active children.
      if (!child->activeSelf()) continue;
      if (child->GetComponent<platform::Button>() != nullptr) buttons.push_back(child);
      // Goes on below a button too, so buttons at any depth are found.
      CollectButtons(*child, buttons);
    }
  }

  // Both rules, on what shows now; `step` names where the path stands.
  void Check(const std::string& step) {
    // Adds the step's name to every failure reported from here on.
    SCOPED_TRACE(step);
    const std::vector<const GameObject*> dialogs = ShownDialogs();
    std::string names;
    for (const GameObject* dialog : dialogs) names += " " + PathOf(dialog);
    // No dialog at all is allowed, as after the shop is closed. The loop below still checks each
    // dialog when there are too many.
    EXPECT_LE(dialogs.size(), 1u) << "dialogs shown together:" << names;
    for (const GameObject* dialog : dialogs) {
      const float centre = RectOf(*dialog).center().x;
      std::vector<const GameObject*> buttons;
      CollectButtons(*dialog, buttons);
      // Marks the buttons already placed in a row, so each row is measured once, from its first
      // button.
      std::vector<bool> done(buttons.size(), false);
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (done[i]) continue;
        // One row: the buttons whose middles stand at this one's height.
        const float y = RectOf(*buttons[i]).center().y;
        float left = RectOf(*buttons[i]).min.x;
        float right = RectOf(*buttons[i]).max.x;
        std::string row;
        // Starting at i is enough: each earlier button is already in a row. The first round takes
        // in button i itself.
        for (std::size_t j = i; j < buttons.size(); ++j) {
          const platform::Rect rect = RectOf(*buttons[j]);
          // Heights are compared with the row's first button, not with the neighbour: with middles
          // at 100, 100.8 and 101.6 the third starts a row of its own.
          if (done[j] || std::abs(rect.center().y - y) > kTolerance) continue;
          done[j] = true;
          left = std::min(left, rect.min.x);
          right = std::max(right, rect.max.x);
          row += " " + buttons[j]->name();
        }
        // The row's middle lies between its outer edges: buttons from 100 to 200 and from 300 to
        // 400 give 250. A single button counts as a row and must be centred by itself.
        EXPECT_NEAR((left + right) * 0.5f, centre, kTolerance) << PathOf(dialog) << ": row" << row << " off centre";
      }
    }
  }

  static std::string PathOf(const GameObject* object) {
    std::string path = object->name();
    // Each parent goes in at the front, so the path reads from the root down to the object.
    for (const GameObject* up = object->parent(); up != nullptr; up = up->parent()) path.insert(0, up->name() + "/");
    return path;
  }

  void Click(GameObject* parent, const std::string& path) {
    GameObject* button = parent != nullptr ? parent->Find(path) : nullptr;
    // A failed ASSERT leaves only this helper, not the step that called it; the test's loop looks
    // for the failure afterwards.
    ASSERT_NE(button, nullptr) << path;
    // Click() is called on the component directly, so this check is what keeps a path from using a
    // button the player could not see.
    ASSERT_TRUE(Shown(button)) << path << " is not shown";
    button->GetComponent<platform::Button>()->Click();
    RunFrames(2);
  }
  void RunOut() {
    // The second argument is 1 here and 20 in the other paths, so that a single turn uses up the
    // moves and brings the continue offer.
    StartStage(2, 1, 1, 2);
    TurnOnce();
    RunFrames(2);
  }
  GameObject* Result() const { return popups->ResultObject; }
};

// Declared ahead because the types refer to each other: a step takes the test as its argument, and
// the test takes its steps from a PathCase.
class PopupPathTest;
struct Step {
  std::string name;
  std::function<void(PopupPathTest&)> act;
};
struct PathCase {
  std::string name;
  std::vector<Step> steps;
};
void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }

class PopupPathTest : public OnePopupTest, public ::testing::WithParamInterface<PathCase> {
 public:
  // For the steps of the table.
  using OnePopupTest::Click;
  using OnePopupTest::DragBeside;
  using OnePopupTest::Game;
  using OnePopupTest::Pinch;
  using OnePopupTest::Progress;
  using OnePopupTest::Result;
  using OnePopupTest::RunFrames;
  using OnePopupTest::RunOut;
  using OnePopupTest::SolveInTwoMoves;
  using OnePopupTest::StartScene;
  using OnePopupTest::StartStage;
  using OnePopupTest::Store;
  // Shown under another name, public and static, so the steps and ClearStage can call it from
  // outside the class.
  static bool IsShown(const GameObject* object) { return Shown(object); }
  static constexpr double kSettle = kPastHandOver;
  static constexpr double kStep = kFrame;
  PlayPopups* Popups() const { return popups; }
  HintItem* Hint() const { return hint; }
  platform::headless::HeadlessGame& Headless() { return game; }
};

TEST_P(PopupPathTest, OneDialogAtATimeWithItsButtonsCentred) {
  for (const Step& step : GetParam().steps) {
    step.act(*this);
    // Later steps build on this one, so after a fatal failure they would only report errors that
    // follow from it.
    if (HasFatalFailure()) return;
    Check(step.name);
  }
}

// Starts the stage with moves to spare and solves it. An EXPECT is used, so a stage that is not
// cleared still goes on to the dialog check.
void ClearStage(PopupPathTest& t, int stage) {
  t.StartStage(stage, 20, 1, 2);
  if (stage == 1) {  // its guided steps first: zoom, then rotate
    // The frames after each gesture give the guide time to move on before the next input.
    t.Pinch(200.0f, 300.0f);
    t.RunFrames(25);
    t.DragBeside();
    t.RunFrames(25);
  }
  t.SolveInTwoMoves();
  EXPECT_TRUE(PopupPathTest::IsShown(t.Popups()->ResultObject)) << "stage " << stage << " was not cleared";
}

// Must stay above the INSTANTIATE line that reads it: globals in one source file are initialised
// from top to bottom. Each path is a test of its own with a new game, so no path depends on
// another.
const std::vector<PathCase> kPaths{
    PathCase{"FirstStageCleared", {Step{"result", [](PopupPathTest& t) { ClearStage(t, 1); }}}},
    PathCase{"MiddleStageCleared", {Step{"result", [](PopupPathTest& t) { ClearStage(t, 2); }}}},
    PathCase{"LastStageCleared", {Step{"result", [](PopupPathTest& t) { ClearStage(t, kStageCount); }}}},
    PathCase{"FifthStageFirstClearedAsksForAReview",
             {Step{"review over the result",
                   [](PopupPathTest& t) {
                     // Set before the stage starts, so that clearing stage 5 counts as the first
                     // time, which is when the review is asked for.
                     t.Progress().iNextStage[1] = 4;
                     ClearStage(t, 5);
                   }},
              Step{"review answered", [](PopupPathTest& t) { t.Click(t.Popups()->_ReviewObject, "NoBt"); }},
              Step{"the result again",
                   [](PopupPathTest& t) { EXPECT_TRUE(PopupPathTest::IsShown(t.Popups()->ResultPopup)); }}}},
    PathCase{"OutOfMovesDeclined",
             {Step{"continue offer", [](PopupPathTest& t) { t.RunOut(); }},
              Step{"failed stage", [](PopupPathTest& t) { t.Click(t.Result(), "ContinuePopup/ContinuePopupClose"); }}}},
    PathCase{"OutOfMovesWithoutGold",
             {Step{"continue offer",
                   [](PopupPathTest& t) {
                     // With no gold, the continue button leads to the "not enough gold" dialog in
                     // the next step instead of going on with play.
                     t.Progress().iGold = 0;
                     t.RunOut();
                   }},
              Step{"not enough gold", [](PopupPathTest& t) { t.Click(t.Result(), "ContinuePopup/ContinueBt"); }},
              Step{"closed: the offer again",
                   [](PopupPathTest& t) {
                     // The offer must come back after the refusal; otherwise the player would be
                     // left without a choice.
                     t.Click(t.Result(), "GoldLackObject/NoBt");
                     EXPECT_TRUE(PopupPathTest::IsShown(t.Popups()->ContinuePopup));
                   }},
              Step{"not enough gold again", [](PopupPathTest& t) { t.Click(t.Result(), "ContinuePopup/ContinueBt"); }},
              Step{"the shop", [](PopupPathTest& t) { t.Click(t.Result(), "GoldLackObject/YesBt"); }},
              Step{"shop closed: the offer again",
                   [](PopupPathTest& t) {
                     // Closed by switching the object off, not by a button. The two frames let the
                     // offer return before it is checked.
                     t.Popups()->shopObject->SetActive(false);
                     t.RunFrames(2);
                     EXPECT_TRUE(PopupPathTest::IsShown(t.Popups()->ContinuePopup));
                   }},
              Step{"declined", [](PopupPathTest& t) { t.Click(t.Result(), "ContinuePopup/ContinuePopupClose"); }}}},
    PathCase{"PauseAndItsQuestions",
             {Step{"pause",
                   [](PopupPathTest& t) {
                     // With 20 moves the stage cannot run out here, so only the pause and its
                     // questions can open a dialog.
                     t.StartStage(2, 20, 1, 2);
                     t.Popups()->screens.PauseBtClick();
                     t.RunFrames(2);
                   }},
              Step{"retry asked", [](PopupPathTest& t) { t.Click(t.Popups()->PauseObject, "PausePopup/retryBt"); }},
              Step{"retry declined", [](PopupPathTest& t) { t.Click(t.Popups()->_RetryPopup, "NoBt"); }},
              Step{"exit asked", [](PopupPathTest& t) { t.Click(t.Popups()->PauseObject, "PausePopup/exitBt"); }},
              Step{"exit declined", [](PopupPathTest& t) { t.Click(t.Popups()->_ExitPopup, "NoBt"); }}}},
    PathCase{"HintWithoutHintsOpensTheShop",
             {Step{"the shop",
                   [](PopupPathTest& t) {
                     // Emptied before the stage starts, so the tap on the hint item has nothing to
                     // spend and opens the shop.
                     t.Progress().iHintItem = 0;
                     t.StartStage(2, 20, 1, 2);
                     t.Hint()->ItemBt();
                     t.RunFrames(2);
                     EXPECT_TRUE(PopupPathTest::IsShown(t.Popups()->shopObject));
                   }},
              Step{"shop closed", [](PopupPathTest& t) { t.Popups()->shopObject->SetActive(false); }}}},
    PathCase{"ClassicSolvedAsksForAReview",
             {Step{"review over the result",
                   [](PopupPathTest& t) {
                     // A saved whole-cube game one front turn from solved, resumed.
                     t.Progress().bIsTutorial = true;
                     // The shuffle "|3", size 3 and 30 moves are repeated in Game() below, so the
                     // running game and the saved record agree. All of it must be set before
                     // StartScene.
                     t.Store().SaveSimulationTime(0, 0, 21, 37, 3, "|3", 30, 0);
                     t.Game().style = eGameStyle_Simul_1;
                     t.Game().cubeSize = 3;
                     t.Game().shuffle = "|3";
                     t.Game().moveCount = 30;
                     t.StartScene();
                     t.RunFrames(2);
                     // Shift is held around the tap to turn the front face the other way, which
                     // undoes the one turn left.
                     t.Headless().PressKey(platform::Key::Shift);
                     t.Headless().TapKey(platform::Key::F);
                     t.Headless().ReleaseKey(platform::Key::Shift);
                     // Runs past the success effect; the review prompt is expected only after it.
                     t.Headless().RunSeconds(PopupPathTest::kSettle, PopupPathTest::kStep);
                     EXPECT_TRUE(PopupPathTest::IsShown(t.Popups()->_ReviewObject));
                   }},
              Step{"the classic result", [](PopupPathTest& t) { t.Click(t.Popups()->_ReviewObject, "NoBt"); }}}},
};

INSTANTIATE_TEST_SUITE_P(Paths, PopupPathTest, ::testing::ValuesIn(kPaths), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
