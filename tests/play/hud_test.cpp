// The heads-up display: the clock, the move counter's warning, the labels.

#include "platform/ui.h"
#include "play/clock_text.h"
#include "play/move_count_text.h"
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
  for (const Case& c : {Case{0.0, "00:00:00", ".00"}, Case{65.5, "00:01:05", ".50"}, Case{187.05, "00:03:07", ".05"},
                        Case{3600.0, "01:00:00", ".00"}, Case{-4.0, "00:00:00", ".00"}}) {
    SCOPED_TRACE(c.seconds);
    const ClockParts parts = SplitClock(c.seconds);
    EXPECT_EQ(FormatClock(parts.hour, parts.min, parts.second), c.clock);
    EXPECT_EQ(FormatHundredths(parts.hundredths), c.hundredths);
  }
  EXPECT_EQ(FormatHundredths(105), ".05");
}

const platform::Label& LabelOf(const platform::GameObject* object) { return *object->GetComponent<platform::Label>(); }

TEST_F(PlayTest, AResumedClassicClockRollsToTheHourAndStoresIt) {
  Store().gameStyle = eGameStyle_Simul_1;
  Store().stage_cubeSize = 2;
  Store().bIsTutorial = true;
  Store().Simul_Min = 59;
  Store().Simul_Sec = 59;
  Store().Simul_Tick = 99;
  StartScene();
  EXPECT_EQ(LabelOf(manager->timerObject).text(), "00:59:59");
  manager->timer->TimerStart();
  game.RunFrames(1);  // one frame of 1/40 s
  EXPECT_EQ(LabelOf(manager->timerObject).text(), "01:00:00");
  EXPECT_EQ(Store().Simul_Hour, 1);
  EXPECT_EQ(Store().Simul_Min, 0);
}

TEST_F(PlayTest, StageClockStartsWithTheFirstSwipeAndReadsBackWithHundredths) {
  StartStillStage();
  game.RunSeconds(1.0, kFrame);
  EXPECT_FALSE(manager->timer->isStart);
  EXPECT_EQ(manager->timer->ReturnTimeText(), "00:00:00.00");
  TurnOnce();
  EXPECT_TRUE(manager->timer->isStart);
  manager->timer->_tick = 0.0;
  game.RunFrames(262, 0.25);  // exact in binary: 65.5 s
  EXPECT_EQ(manager->timer->ReturnTimeText(), "00:01:05.50");
  // Paused, the clock stands still.
  engine.time().SetTimeScale(0.0f);
  RunFrames(20);
  EXPECT_EQ(manager->timer->ReturnTimeText(), "00:01:05.50");
}

TEST_F(PlayTest, TheMoveCountFlashesRedAtTheWarningNumberStaysRedAndClearsAfterAContinue) {
  StartStillStage(3, 7, 6, 5);
  const platform::GameObject* count = manager->SingleObject->Find("MoveCounter/MoveText/MoveCountText");
  ASSERT_NE(count, nullptr);
  const auto* counter = count->GetComponent<MoveCountText>();
  const auto colour = [&] { return LabelOf(count).color; };
  EXPECT_EQ(colour(), counter->basicColor);
  TurnOnce();
  RunFrames(1);  // the label reads the count on its next frame
  EXPECT_EQ(LabelOf(count).text(), "5");
  EXPECT_EQ(colour(), counter->warningColor);
  bool flashed = false;
  for (int frame = 0; frame < 200; ++frame) {
    RunFrames(1);
    flashed = flashed || colour() == counter->basicColor;
  }
  EXPECT_TRUE(flashed);
  EXPECT_EQ(counter->WarningCount, MoveCountText::kBlinkSteps);
  EXPECT_EQ(colour(), counter->warningColor);
  EXPECT_EQ(manager->SingleObject->Find("MoveCounter/MoveText/MoveTextImg")->GetComponent<platform::Image>()->color,
            counter->warningColor);
  Store().stage_CurrentMoveCount = -200;
  RunFrames(1);
  EXPECT_EQ(colour(), counter->basicColor);
  EXPECT_EQ(LabelOf(count).text(), "-200");
}

TEST_F(PlayTest, StageOneShowsInfinityAndTheStageNumber) {
  PrepareStage(5, 1, "|1", 30);
  StartScene();
  EXPECT_FALSE(manager->SingleObject->Find("MoveCounter/MoveText")->activeSelf());
  EXPECT_TRUE(manager->SingleObject->Find("MoveCounter/InfinityImg")->activeSelf());
  EXPECT_EQ(LabelOf(manager->StageImg->Find("StageText")).text(), "1");
}

}  // namespace
}  // namespace game::testing
