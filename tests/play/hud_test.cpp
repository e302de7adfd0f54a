// The heads-up display: the clock, the move counter's warning, the labels.

#include <ostream>
#include <string>
#include <vector>

#include "data/session.h"
#include "platform/ui.h"
#include "play/clock_text.h"
#include "play/move_count_text.h"
#include "play/play_mode.h"
#include "play/timer_text.h"
#include "tests/play/play_fixture.h"

namespace game::testing {
namespace {

TEST(ClockTextTest, FormatsPartsWithTwoDigits) {
  struct Case {
    double seconds;
    const char* clock;
    const char* hundredths;
  };
  // 65.5 splits into 1 minute, 5 seconds and 50 hundredths. 187.05 has no exact binary form, so a
  // split that merely cut off the fraction could read .04. A negative time shows as zero.
  for (const Case& c : {Case{0.0, "00:00:00", ".00"}, Case{65.5, "00:01:05", ".50"}, Case{187.05, "00:03:07", ".05"},
                        Case{3600.0, "01:00:00", ".00"}, Case{-4.0, "00:00:00", ".00"}}) {
    SCOPED_TRACE(c.seconds);
    const ClockParts parts = SplitClock(c.seconds);
    EXPECT_EQ(FormatClock(parts.hour, parts.min, parts.second), c.clock);
    EXPECT_EQ(FormatHundredths(parts.hundredths), c.hundredths);
  }
  // Only the last two digits count: 105 leaves 5, padded to .05.
  EXPECT_EQ(FormatHundredths(105), ".05");
}

// The component is dereferenced unchecked, so the object must carry a label.
const platform::Label& LabelOf(const platform::GameObject* object) { return *object->GetComponent<platform::Label>(); }

TEST_F(PlayTest, AResumedClassicClockRollsToTheHourAndStoresIt) {
  Game().style = eGameStyle_Simul_1;
  Game().cubeSize = 2;
  Progress().bIsTutorial = true;
  Game().elapsed.min = 59;
  Game().elapsed.sec = 59;
  // The saved time is 59:59.99. One frame adds 0.025 s, giving 3600.015 s, so seconds, minutes and
  // hours all have to carry at once.
  Game().elapsed.tick = 99;
  StartScene();
  // The saved time must show before the clock runs at all.
  EXPECT_EQ(LabelOf(manager->timerObject).text(), "00:59:59");
  manager->timer->TimerStart();
  game.RunFrames(1);  // one frame of 1/40 s
  EXPECT_EQ(LabelOf(manager->timerObject).text(), "01:00:00");
  // The session's own copy has to roll over too, not just the label.
  EXPECT_EQ(Game().elapsed.hour, 1);
  EXPECT_EQ(Game().elapsed.min, 0);
}

TEST_F(PlayTest, StageClockStartsWithTheFirstSwipeAndReadsBackWithHundredths) {
  StartStillStage();
  game.RunSeconds(1.0, kFrame);
  EXPECT_FALSE(manager->timer->isStart);
  EXPECT_EQ(manager->timer->ReturnTimeText(), "00:00:00.00");
  TurnOnce();
  EXPECT_TRUE(manager->timer->isStart);
  // The swipe has already run frames with the clock going. Clearing them leaves exactly the time
  // added by the next line.
  manager->timer->_tick = 0.0;
  game.RunFrames(262, 0.25);  // exact in binary: 65.5 s
  EXPECT_EQ(manager->timer->ReturnTimeText(), "00:01:05.50");
  // Paused, the clock stands still.
  engine.time().SetTimeScale(0.0f);
  RunFrames(20);
  EXPECT_EQ(manager->timer->ReturnTimeText(), "00:01:05.50");
}

TEST_F(PlayTest, TheMoveCountFlashesRedAtTheWarningNumberStaysRedAndClearsAfterAContinue) {
  // The allowance is 6 and the warning number 5, so the first turn lands on the warning.
  StartStillStage(3, 7, 6, 5);
  const platform::GameObject* count = manager->SingleObject->Find("MoveCounter/MoveText/MoveCountText");
  ASSERT_NE(count, nullptr);
  const auto* counter = count->GetComponent<MoveCountText>();
  // A lambda, because the colour changes from frame to frame and must be read afresh at each
  // check.
  const auto colour = [&] { return LabelOf(count).color; };
  EXPECT_EQ(colour(), counter->basicColor);
  TurnOnce();
  RunFrames(1);  // the label reads the count on its next frame
  EXPECT_EQ(LabelOf(count).text(), "5");
  EXPECT_EQ(colour(), counter->warningColor);
  bool flashed = false;
  for (int frame = 0; frame < 200; ++frame) {
    RunFrames(1);
    // Red was already seen above, so meeting the basic colour again within these frames proves a
    // blink. The checks after the loop then need the blinking to be finished and the label left
    // red.
    flashed = flashed || colour() == counter->basicColor;
  }
  EXPECT_TRUE(flashed);
  EXPECT_EQ(counter->WarningCount, MoveCountText::kBlinkSteps);
  EXPECT_EQ(colour(), counter->warningColor);
  EXPECT_EQ(manager->SingleObject->Find("MoveCounter/MoveText/MoveTextImg")->GetComponent<platform::Image>()->color,
            counter->warningColor);
  Game().moveCount = -200;
  RunFrames(1);
  EXPECT_EQ(colour(), counter->basicColor);
  EXPECT_EQ(LabelOf(count).text(), "-200");
}

TEST_F(PlayTest, StageOneShowsInfinityAndTheStageNumber) {
  PrepareStage(5, 1, "|1", 30);
  StartScene();
  // The allowance of 30 is passed in but must stay hidden, since stage one never counts down.
  // activeSelf reads each object's own switch, whatever its parents do.
  EXPECT_FALSE(manager->SingleObject->Find("MoveCounter/MoveText")->activeSelf());
  EXPECT_TRUE(manager->SingleObject->Find("MoveCounter/InfinityImg")->activeSelf());
  EXPECT_EQ(LabelOf(manager->StageImg->Find("StageText")).text(), "Stage 1");
}

TEST_F(PlayTest, TheStageWordSpeaksThePlayersLanguageAndFollowsAChange) {
  // The first language has to be set before the scene starts; the second is set while it runs and
  // must show one frame later. The number stands inside the phrase in one and after the word in
  // the other, so its place depends on the language.
  CurrentSession(engine).languageCode = 3;
  PrepareStage(5, 12, "|1", 30);
  StartScene();
  const platform::GameObject* stage = manager->StageImg->Find("StageText");
  EXPECT_EQ(LabelOf(stage).text(), "第 12 關");
  CurrentSession(engine).languageCode = 13;
  RunFrames(1);
  EXPECT_EQ(LabelOf(stage).text(), "Màn 12");
}

// The HUD's layout in each kind of play: the bottom row closed up round the
// buttons the mode shows, and the header naming what the game asks.
struct LayoutCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores and must
  // differ from row to row.
  const char* name;
  int style;
  // Object names in child order; buttons the mode hides are left out.
  std::vector<std::string> bottomRow;
  std::string header;  // the mission label's text in classic play
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// LayoutCase. PrintToStringParamName builds the test names from its output.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class HudLayoutTest : public PlayTest, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  // Canvas coordinates let objects under different parents be compared directly.
  static platform::Rect CanvasRectOf(const platform::GameObject* object) {
    return object->GetComponent<platform::RectTransform>()->CanvasRect();
  }
  platform::Rect CanvasRectOf(const std::string& name) const { return CanvasRectOf(engine.Find(name)); }
};

TEST_P(HudLayoutTest, TheBottomRowClosesUpAndTheTopBandReadsAsIntended) {
  const LayoutCase& c = GetParam();
  Progress().bIsTutorial = true;
  if (c.style == eGameStyle_Stage) {
    PrepareStage(3, 7, "", 20);
  } else {
    Game().style = c.style;
    Game().cubeSize = 3;
    // With the nation empty, the versus bar must fall back to the flag/none sprite checked at the
    // end.
    CurrentSession(engine).nation.clear();  // no country known
  }
  StartScene();
  RunFrames(1);

  std::vector<std::string> shown;
  std::vector<float> centres;
  for (const platform::GameObject* button : engine.Find("BottomButtons")->children()) {
    // Hidden buttons stay children of the row, so they are skipped here; counting them would spoil
    // both the names and the spacing.
    if (!button->activeSelf()) continue;
    shown.push_back(button->name());
    centres.push_back(CanvasRectOf(button).center().x);
  }
  EXPECT_EQ(shown, c.bottomRow);
  const float middle = CanvasRectOf("BottomButtons").center().x;
  // front and back on an empty vector are undefined, so the test must stop here if no button
  // shows.
  ASSERT_FALSE(centres.empty());
  // The outer buttons must lie equally far from the middle. At a pitch of 144, three buttons sit
  // at -144, 0 and 144, and four at -216, -72, 72 and 216.
  EXPECT_NEAR(centres.front() - middle, middle - centres.back(), 0.01f) << "centred";
  for (std::size_t i = 1; i < centres.size(); ++i) EXPECT_NEAR(centres[i] - centres[i - 1], 144.0f, 0.01f);

  // The hundredths continue the clock on its line.
  const platform::Rect clock = CanvasRectOf(manager->timerObject);
  const platform::Rect hundredths = CanvasRectOf(manager->timer->_tickObject);
  // The hundredths must begin exactly where the clock's rectangle ends, with no gap or overlap,
  // while their lower edges may differ by up to 2.
  EXPECT_FLOAT_EQ(hundredths.min.x, clock.max.x);
  EXPECT_NEAR(hundredths.min.y, clock.min.y, 2.0f);

  if (IsClassicStyle(c.style)) {
    EXPECT_EQ(LabelOf(manager->SimulImg->Find("MissionText")).text(), c.header);
  } else if (c.style == eGameStyle_Multi) {
    EXPECT_GT(CanvasRectOf("MultiObject").min.x, CanvasRectOf("PauseBt").max.x) << "the bar clears the pause button";
    EXPECT_EQ(manager->MultiObject->Find("MyFlag")->GetComponent<platform::Image>()->sprite, "flag/none");
  }
}

// Only the stage row has the hint button, and classic play offers help for the whole-cube mission
// alone. The rows thus cover four, three and two buttons, so centring is tried with odd and even
// counts.
INSTANTIATE_TEST_SUITE_P(
    Plays, HudLayoutTest,
    ::testing::Values(
        LayoutCase{"Stage", eGameStyle_Stage, {"UndoBt", "HintItemBt", "ReturnBt", "HelpBt"}, ""},
        LayoutCase{"ClassicWholeCube", eGameStyle_Simul_1, {"UndoBt", "ReturnBt", "HelpBt"}, "Match all 6 sides."},
        LayoutCase{"ClassicTwoFaces", eGameStyle_Simul_3, {"UndoBt", "ReturnBt"}, "Match only 2 sides."},
        LayoutCase{"ClassicFourFaces", eGameStyle_Simul_8, {"UndoBt", "ReturnBt"}, "Match only 4 sides."},
        LayoutCase{"Versus", eGameStyle_Multi, {"UndoBt", "ReturnBt", "HelpBt"}, ""}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
