// The window losing the player's focus pauses play as the pause button does:
// the pause popup shows and the clock stops; never over a popup already
// shown, after the game ended, or in a race.

#include <functional>
#include <string>

#include "play/key_turns.h"
#include "play/timer_text.h"
#include "tests/screens/screens_fixture.h"

namespace game::testing {
namespace {

// Takes the focus from the headless window in different states of play and checks whether the
// pause popup and the time scale react. The fixture makes the protected members of its bases
// public, because the table of cases works through plain lambdas that get the fixture as an
// argument. Two tests cover play that must pause; the parameterised one puts play into a state
// that must not, loses the focus and compares before with after.
class FocusPauseTest : public ScreensTest {
 public:
  using PlayTest::engine;
  using PlayTest::game;
  using PlayTest::popups;
  using PlayTest::StartStillStage;
  using ScreensTest::Game;
  using ScreensTest::Shown;

  bool Paused() const { return Shown(popups->PauseObject); }
  void LoseFocus() {
    game.LoseFocus();
    RunFrames(1);
  }
};

TEST_F(FocusPauseTest, AStageInPlayPausesWithThePausePopup) {
  StartStillStage();
  TurnOnce();
  ASSERT_FALSE(Paused());
  LoseFocus();
  EXPECT_TRUE(Paused());
  EXPECT_TRUE(Shown(popups->PauseObject->Find("PausePopup")));
  // A time scale of 0 is what holds play still, beyond the popup being shown.
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  RunFrames(3);
  EXPECT_TRUE(Paused()) << "the signal lasts one step; the pause stays until the player goes on";
}

TEST_F(FocusPauseTest, AClassicClockStopsUntilThePlayerGoesOn) {
  Game().style = eGameStyle_Simul_2;
  Game().cubeSize = 3;
  Progress().bIsTutorial = true;
  StartScene();
  RunFrames(2);
  manager->SkipBt();
  TurnOnce();
  game.RunSeconds(1.0, kFrame);
  ASSERT_TRUE(manager->timer->isStart);
  LoseFocus();
  // Copied after the frame that pauses, so time counted up to the pause does not spoil the
  // comparison.
  const auto stopped = Game().elapsed;
  game.RunSeconds(2.0, kFrame);
  EXPECT_TRUE(Paused());
  EXPECT_EQ(Game().elapsed.sec, stopped.sec);
  EXPECT_EQ(Game().elapsed.tick, stopped.tick);
  popups->PauseObject->Find("PausePopup/continueBt")->GetComponent<platform::Button>()->Click();
  // Long enough for the whole seconds to rise wherever the ticks stood: 1.00 becomes 2.50 and 1.99
  // becomes 3.49.
  game.RunSeconds(1.5, kFrame);
  EXPECT_GT(Game().elapsed.sec, stopped.sec) << "the clock runs again after Continue";
}

// `before` brings play into the state under test, after the stage has started; `expect` says what
// must show once the focus is lost.
struct StayCase {
  std::string name;
  std::function<void(FocusPauseTest&)> before;
  std::function<void(FocusPauseTest&)> expect;
};
void PrintTo(const StayCase& c, std::ostream* out) { *out << c.name; }

class FocusStayTest : public FocusPauseTest, public ::testing::WithParamInterface<StayCase> {};

TEST_P(FocusStayTest, DoesNotPause) {
  StartStillStage();
  GetParam().before(*this);
  // Read after `before`, since a case may have changed the scale already. The rule is that losing
  // the focus leaves it as it was, not that it is 1.
  const float scale = engine.time().timeScale();
  LoseFocus();
  EXPECT_EQ(engine.time().timeScale(), scale);
  GetParam().expect(*this);
}

void NotPaused(FocusPauseTest& play) { EXPECT_FALSE(play.Paused()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, FocusStayTest,
    ::testing::Values(
        StayCase{"InARace", [](FocusPauseTest& play) { play.Game().style = eGameStyle_Multi; }, NotPaused},
        StayCase{"OverTheResult", [](FocusPauseTest& play) { play.popups->ResultObject->SetActive(true); }, NotPaused},
        StayCase{"OverTheKeyMap", [](FocusPauseTest& play) { play.game.TapKey(KeyTurns::kKeyMapKey); },
                 [](FocusPauseTest& play) {
                   EXPECT_FALSE(play.Paused());
                   // The key map must also stay open: neither paused over nor closed.
                   EXPECT_TRUE(play.Shown(play.popups->keyMap));
                 }},
        StayCase{"OverTheExitQuestion",
                 [](FocusPauseTest& play) {
                   // The exit question is reached through the pause popup, so play was paused
                   // before the focus went. That is why this case looks at PausePopup itself and
                   // does not use Paused().
                   play.popups->screens.PauseBtClick();
                   play.popups->PauseObject->Find("PausePopup/exitBt")->GetComponent<platform::Button>()->Click();
                 },
                 [](FocusPauseTest& play) {
                   EXPECT_TRUE(play.Shown(play.popups->_ExitPopup)) << "the question stays as the player left it";
                   EXPECT_FALSE(play.Shown(play.popups->PauseObject->Find("PausePopup")));
                 }},
        StayCase{"WithoutItsPauseButton", [](FocusPauseTest& play) { play.popups->_pauseBt->SetActive(false); },
                 NotPaused}),
    ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
