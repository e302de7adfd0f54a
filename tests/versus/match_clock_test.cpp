// The race's clock: the start countdown and the time gauge with the time left
// beside it, its red last ten seconds, its draw at time-up and its stop at the
// player's finish.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/shown.h"
#include "platform/ui.h"
#include "tests/versus/versus_fixture.h"

namespace game::testing {
namespace {

class MatchClockTest : public VersusTest {
 protected:
  // A race the AI never finishes (nothing to undo), so only the clock ends it.
  void StartIdleRace() {
    StartRace("", 0);
    RecordGaugeOutcomes();
  }
  void RecordGaugeOutcomes() {
    progress->SetResultPopup = [this](int code) { outcomes.push_back(code); };
  }
  platform::GameObject* Countdown() const { return engine.FindIncludingInactive("MultiStartCount"); }
  std::string CountText() const { return Countdown()->Find("CountNumber")->GetComponent<platform::Label>()->text(); }
  // Long frames keep a five-minute race quick; the gauge's 0.1 s steps still fall on every other frame.
  void RunLong(double seconds) { game.RunSeconds(seconds, 0.05); }
  // Found by name: a gauge without them fails here rather than crashing.
  std::string TimeLeft() const {
    const platform::GameObject* object = engine.FindIncludingInactive("TimeLeft");
    return object != nullptr ? object->GetComponent<platform::Label>()->text() : "";
  }
  platform::Vec4 TimeLeftColor() const {
    const platform::GameObject* object = engine.FindIncludingInactive("TimeLeft");
    return object != nullptr ? object->GetComponent<platform::Label>()->color : platform::Vec4{0.0f};
  }
  // The gauge's own image, behind both bars and as wide as the gauge.
  platform::Vec4 TrackColor() const {
    return engine.FindIncludingInactive("TimeGauge")->GetComponent<platform::Image>()->color;
  }
  // Red well above green and blue: the warning's colour.
  static bool Warm(const platform::Vec4& color) {
    return color.r > 0.3f && color.r > 2.0f * std::max(color.g, color.b);
  }
};

TEST_F(MatchClockTest, TheCountdownShowsThreeTwoOneASecondEachThenHides) {
  StartIdleRace();
  RunFrames(1);
  EXPECT_TRUE(Showing(Countdown()));
  EXPECT_EQ(CountText(), "3");
  RunSeconds(1.05);
  EXPECT_EQ(CountText(), "2");
  RunSeconds(1.0);
  EXPECT_EQ(CountText(), "1");
  RunSeconds(0.9);
  EXPECT_TRUE(Showing(Countdown()));
  RunSeconds(0.2);
  EXPECT_FALSE(Showing(Countdown()));
}

TEST_F(MatchClockTest, NothingTurnsWhileTheCountdownShows) {
  StartRace("|3", 1);
  RecordGaugeOutcomes();
  RunSeconds(0.3);
  RunUntilIdle();  // the shuffle holds the cube by itself
  for (const double at : {0.1, 0.7, 0.7, 0.3}) {
    RunSeconds(at);
    ASSERT_TRUE(Showing(Countdown()));
    game.TapKey(platform::Key::R);
    Swipe(Tile("Front", 1, 1), Tile("Front", 1, 2));
    RunFrames(3);
    EXPECT_TRUE(rig->moveList.empty()) << "a turn while " << CountText() << " shows";
    EXPECT_FALSE(rig->isTurning) << "a turn while " << CountText() << " shows";
  }
  RunSeconds(1.0);
  ASSERT_FALSE(Showing(Countdown()));
  game.TapKey(platform::Key::R);
  RunFrames(1);
  RunUntilIdle();
  EXPECT_EQ(rig->moveList.size(), 1u) << "the race takes input once the countdown is over";
}

TEST_F(MatchClockTest, TheGaugeLosesAHundredthEveryTenthOfASecond) {
  StartIdleRace();
  RunFrames(1);
  EXPECT_FLOAT_EQ(progress->gage, 30.0f);
  EXPECT_EQ(TimeLeft(), "5:00");
  RunSeconds(10.05);
  EXPECT_NEAR(progress->gage, 29.0f, 1e-4f);
  EXPECT_NEAR(progress->YellowGage->fillAmount, 29.0f / 30.0f, 1e-5f);
  EXPECT_FALSE(Showing(progress->RedGage->gameObject()));
  EXPECT_EQ(TimeLeft(), "4:50");
  RunSeconds(0.1);
  EXPECT_EQ(TimeLeft(), "4:50") << "whole seconds, rounded up";
}

TEST_F(MatchClockTest, TheLastTenSecondsPulseRedOverTheWholeGaugeAndTimeUpIsADrawThatStopsTheAi) {
  StartIdleRace();
  RunLong(289.9);
  EXPECT_FALSE(progress->iswarnning);
  EXPECT_FALSE(Warm(TrackColor()));
  EXPECT_EQ(TimeLeft(), "0:11");
  EXPECT_TRUE(outcomes.empty());
  RunLong(0.2);
  EXPECT_TRUE(progress->iswarnning);
  EXPECT_TRUE(Showing(progress->RedGage->gameObject()));
  EXPECT_FALSE(Showing(progress->YellowGage->gameObject()));
  EXPECT_TRUE(Warm(TimeLeftColor()));
  // The track is the gauge's whole width, so the warning shows however little is left:
  // warm all through the pulse, and not one colour.
  float dimmest = 1.0f;
  float brightest = 0.0f;
  for (int i = 0; i < 24; ++i) {
    RunSeconds(0.05);
    EXPECT_TRUE(Warm(TrackColor())) << "at step " << i;
    dimmest = std::min(dimmest, TrackColor().r);
    brightest = std::max(brightest, TrackColor().r);
  }
  EXPECT_GT(brightest - dimmest, 0.3f) << "it pulses";
  EXPECT_EQ(TimeLeft(), "0:09");
  RunLong(8.5);
  EXPECT_TRUE(Warm(TrackColor())) << "still in the last second";
  EXPECT_EQ(TimeLeft(), "0:01");
  RunLong(1.5);
  EXPECT_EQ(outcomes, (std::vector<int>{2}));
  EXPECT_TRUE(Showing(popups->ResultObject));
  EXPECT_TRUE(opponent->_isFinish);
  EXPECT_EQ(Heard("sound/10"), 1);
  RunLong(10.0);
  EXPECT_EQ(outcomes, (std::vector<int>{2}));
}

TEST_F(MatchClockTest, ThePlayersSolveBeforeTimeUpStopsTheGaugeForGood) {
  StartIdleRace();
  RunLong(100.0);
  manager->hooks.endVersusProgress();  // what the player's solve calls
  const float stopped = progress->gage;
  RunLong(250.0);
  EXPECT_FLOAT_EQ(progress->gage, stopped);
  EXPECT_TRUE(outcomes.empty());
}

TEST_F(MatchClockTest, AnyResultShowingStopsTheGauge) {
  StartIdleRace();
  RunLong(5.0);
  SetShown(popups->ResultObject, true);
  RunLong(300.0);
  EXPECT_GT(progress->gage, 29.0f);
  EXPECT_TRUE(outcomes.empty());
}

}  // namespace
}  // namespace game::testing
