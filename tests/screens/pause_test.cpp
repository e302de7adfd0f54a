// The pause: it freezes the clock and the shuffle but not what runs in real
// time; retry restarts the game of its mode; exit leaves for the stage select
// or, saving the classic game, for the main menu; the end of the program
// keeps a classic game like an exit, and the next start resumes it.

#include <ostream>

#include "bridge/native_protocol.h"
#include "data/h_data_manager.h"
#include "mode_select/game_start.h"
#include "mode_select/stage_select_bts.h"
#include "play/timer_text.h"
#include "scenes/play_launcher.h"
#include "screens/pause_bt.h"
#include "tests/screens/screens_fixture.h"
#include "tests/ui/sound_toggle_checks.h"

namespace game::testing {
namespace {

// Drives the real play scene with simulated frames, opens the pause, presses its buttons by path
// and then checks the time scale, the active scene and the stored progress. Stage tests start
// through the base fixture. Classic tests go through StartClassic, which uses the game's own
// launcher and then refills the fixture's pointers, so it has to run before anything touches
// manager or popups. Leaving or retrying takes effect in the click itself, while a scene change
// needs the frames run after it.
class PauseTest : public ScreensTest {
 protected:
  PauseBt& Pause() { return *Object("PauseBt")->GetComponent<PauseBt>(); }
  // The name before the slash is looked up through Object and the rest below that object, so
  // "RetryPopup/YesBt" and "ExitPopup/YesBt" reach two different buttons of the same name.
  void Click(const std::string& path) {
    platform::GameObject* object = Object(path.substr(0, path.find('/')));
    if (path.find('/') != std::string::npos) object = object->Find(path.substr(path.find('/') + 1));
    ASSERT_NE(object, nullptr) << path;
    object->GetComponent<platform::Button>()->Click();
  }

  // A classic 3x3x3 game of a mode, as the classic menu starts it.
  void StartClassic(int mode) {
    Progress().bIsTutorial = true;  // the first classic game's tutorial is not under test
    PlayChoice choice;
    choice.kind = PlayChoice::Kind::Classic;
    choice.cubeSize = 3;
    choice.mode = mode;
    ASSERT_TRUE(StartGame(engine, choice));
    game.RunFrames(1, kFrame);  // the scene loads
    // The launched scene brings its own controller, so the fixture's pointers are taken from it
    // here. They can be read only after the frame above has loaded the scene.
    manager = engine.Find(native_objects::kPlayController)->GetComponent<GameManager>();
    rig = manager->rig;
    popups = manager->popups;
    view = manager->view;
    RunFrames(3);  // the shuffle's first turn is under way
  }
};

TEST_F(PauseTest, PausingFreezesTheClockAndTheShuffleButNotRealTimeRoutines) {
  // The scripted shuffle is long enough to be still running after 0.4 seconds, which the assertion
  // below depends on.
  PrepareStage(3, 2, "|1|20|40|12|3|21|41|13", 20);
  Game().twoStarMoves = 5;
  Game().threeStarMoves = 19;
  StartScene();
  game.RunSeconds(0.4, kFrame);
  ASSERT_TRUE(rig->isShuffling);
  // Started by hand while the shuffle still runs, so that a single pause can be seen to stop both.
  manager->timer->TimerStart();
  // 18 moves left is one short of the three star mark of 19, so the star check takes Star3 away.
  Game().moveCount = 18;
  engine.SendMessage("StageImg", screen_methods::kStarCheck, "");  // a star starts shrinking, in real time

  popups->screens.PauseBtClick();
  ASSERT_TRUE(Shown(popups->PauseObject));
  EXPECT_EQ(engine.time().timeScale(), 0.0f);
  EXPECT_TRUE(Sent("121|0|0") && Sent("122|0|0"));
  // Both values are read after the pause and compared again two seconds of frames later. At a time
  // scale of 0 neither may move at all, so even the clock is compared exactly.
  const double clock = manager->timer->_tick;
  const std::size_t shuffled = rig->shuffleMoveCount;
  game.RunSeconds(2.0, kFrame);
  EXPECT_EQ(manager->timer->_tick, clock);
  EXPECT_EQ(rig->shuffleMoveCount, shuffled);
  EXPECT_FALSE(Shown(manager->StageImg->Find("Star3")));  // the shrink ran on

  Click("continueBt");
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  EXPECT_FALSE(Shown(popups->PauseObject));
  game.RunSeconds(1.0, kFrame);
  // A timer that stayed stopped would pass every check above; only a value beyond the one read at
  // the pause shows it runs again.
  EXPECT_GT(manager->timer->_tick, clock);
}

TEST_F(PauseTest, PausingDuringTheSuccessEffectDoesNothing) {
  StartStage(2, 20, 1, 2);
  // A turn and its reverse leave the cube solved, which starts the success effect.
  TurnOnce();
  TurnBack();
  ASSERT_TRUE(Shown(manager->SuccessShine));
  popups->screens.PauseBtClick();
  // Popup and time scale are both checked: a refused pause that still froze time would leave no
  // menu to resume from.
  EXPECT_FALSE(Shown(popups->PauseObject));
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
}

TEST_F(PauseTest, RetryInStagePlayRestoresTheWholeAllowance) {
  StartStage(2, 20, 1, 2);
  TurnOnce();
  popups->screens.PauseBtClick();
  Click("retryBt");
  EXPECT_TRUE(Shown(popups->_RetryPopup));
  game.TapKey(platform::Key::Escape);  // the back key backs out of the confirmation
  // The back key closes the question only. The pause menu has to be there again for the second
  // press of retryBt.
  EXPECT_TRUE(Shown(Object("PausePopup")));
  Click("retryBt");
  Click("RetryPopup/YesBt");
  // The turn had used one of the 20 moves, so 20 means a reset and not a count carried over. No
  // frame has run since the click.
  EXPECT_EQ(Game().moveCount, 20);
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  game.RunSeconds(0.3, kFrame);
  EXPECT_EQ(engine.activeScene(), eSCENE_INGAME);
}

struct PauseLanguageCase {
  const char* name;
  int language;
  const char* continueText;
  const char* retryQuestion;
};

// PrintToStringParamName builds the test's name from this output, so a case's name has to be
// unique and made of letters, digits and underscores.
void PrintTo(const PauseLanguageCase& c, std::ostream* os) { *os << c.name; }

class PauseLanguageTest : public PauseTest, public ::testing::WithParamInterface<PauseLanguageCase> {};

TEST_P(PauseLanguageTest, ThePauseMenuAndItsQuestionsSpeakThePlayersLanguage) {
  CurrentSession(engine).languageCode = GetParam().language;
  StartStage(2, 20, 1, 2);
  popups->screens.PauseBtClick();
  RunFrames(1);
  const auto text = [this](const char* popup, const char* label) {
    return Object(popup)->Find(label)->GetComponent<platform::Label>()->text();
  };
  EXPECT_EQ(text("continueBt", "continueBtText"), GetParam().continueText);
  Click("retryBt");
  RunFrames(1);
  EXPECT_EQ(text("RetryPopup", "Body"), GetParam().retryQuestion);
}

// Code 7 has no picture set of its own, yet its buttons speak German; code 16 keeps the scene's question.
INSTANTIATE_TEST_SUITE_P(
    Languages, PauseLanguageTest,
    ::testing::Values(PauseLanguageCase{"Korean", 1, "계속하기", "게임을 포기하고 재시작하시겠습니까?"},
                      PauseLanguageCase{"German", 7, "Weiter", "Möchtest du aufgeben und das Spiel neustarten?"},
                      PauseLanguageCase{"Unknown", 16, "Continue", "Do you want to forfeit and restart the game?"}),
    ::testing::PrintToStringParamName());

TEST_F(PauseTest, ThePauseMenusSoundSwitchesSwitchAndAreKeptForTheNextRun) {
  StartStage(2, 20, 1, 2);
  popups->screens.PauseBtClick();
  RunFrames(1);
  platform::GameObject* popup = Object("PausePopup");
  ExpectMusicToggles(game, popup->Find("BGMBt"), "sound/01");
  ExpectEffectToggles(game, popup->Find("EffectBt"));
}

TEST_F(PauseTest, ExitFromStagePlayGoesToTheStageSelect) {
  StartStage(2, 20, 1, 2);
  popups->screens.PauseBtClick();
  Click("exitBt");
  Click("ExitPopup/YesBt");
  // The pause had set the scale to 0. Without this reset the next scene would start frozen.
  EXPECT_EQ(engine.time().timeScale(), 1.0f);
  game.RunSeconds(0.3, kFrame);
  EXPECT_EQ(engine.activeScene(), eSCENE_STAGESELECT);
  // The scene number could change without its contents, so the test also looks for an object that
  // belongs to the stage select.
  EXPECT_NE(engine.FindObjectOfType<StageSelectBts>(), nullptr);
}

TEST_F(PauseTest, ExitFromClassicPlaySavesTheGameAndGoesToTheMainMenu) {
  StartClassic(1);
  manager->SkipBt();
  TurnOnce();
  game.RunSeconds(1.0, kFrame);
  const std::string history = Game().shuffle;
  popups->screens.PauseBtClick();
  Click("exitBt");
  Click("ExitPopup/YesBt");
  // Records are kept by cube size and a mode index from 0: mode 1 is found under 0, and the retry
  // test below finds mode 3 under 2.
  const SimulationRecord saved = Store().LoadSimulationTime(3, 0);
  ASSERT_TRUE(saved.shuffle.has_value());
  EXPECT_EQ(*saved.shuffle, history);
  EXPECT_EQ(saved.moveCount, 1);
  // Seconds and hundredths are joined into one number, so 1 second and 25 ticks compare as 125.
  // The check against 0 then rules out two empty clocks that merely agree.
  EXPECT_EQ(saved.sec * 100 + saved.tick, Game().elapsed.sec * 100 + Game().elapsed.tick);
  EXPECT_GT(saved.sec * 100 + saved.tick, 0);
  EXPECT_TRUE(CurrentSession(engine).mainReviewDue);  // never answered: every classic exit asks
  game.RunSeconds(0.3, kFrame);
  EXPECT_EQ(engine.activeScene(), eSCENE_MAIN);
}

TEST_F(PauseTest, RetryInClassicPlayDiscardsTheSavedCube) {
  StartClassic(3);
  RunUntilIdle();  // the shuffle ends and stores a fresh record
  ASSERT_TRUE(Store().IsSimulDataExist(3, 2));
  popups->screens.PauseBtClick();
  Click("retryBt");
  Click("RetryPopup/YesBt");
  EXPECT_FALSE(Store().IsSimulDataExist(3, 2));
  // The game in memory is emptied along with the stored record, so nothing of the old cube is left
  // for the restart to resume.
  EXPECT_TRUE(Game().shuffle.empty());
}

struct ReviewFlagCase {
  std::string name;
  int reviewCount;
  // The count before the start adds its one: with 4 the game left is the fifth and the prompt is
  // flagged, with 3 it is the fourth and it is not.
  int saveCountBefore;
  bool flagged;
};
void PrintTo(const ReviewFlagCase& c, std::ostream* out) { *out << c.name; }

class LeavingReviewTest : public PauseTest, public ::testing::WithParamInterface<ReviewFlagCase> {};

// A classic start counts the game (from 1 while the prompt was never answered), then leaving decides.
TEST_P(LeavingReviewTest, SetsTheMainMenusReviewFlag) {
  const ReviewFlagCase& c = GetParam();
  // Both counters are written before StartClassic, because starting the game already changes the
  // count.
  Progress().iReviewCount = c.reviewCount;
  Progress().iSaveCount = c.saveCountBefore;
  StartClassic(1);
  popups->screens.PauseBtClick();
  Click("exitBt");
  Click("ExitPopup/YesBt");
  // Read straight after the click: the flag is set on leaving, before the main menu loads.
  EXPECT_EQ(CurrentSession(engine).mainReviewDue, c.flagged);
}

INSTANTIATE_TEST_SUITE_P(Cases, LeavingReviewTest,
                         ::testing::Values(ReviewFlagCase{"DeclinedOnceFifthGame", 15000, 4, true},
                                           ReviewFlagCase{"DeclinedOnceFourthGame", 15000, 3, false},
                                           ReviewFlagCase{"DeclinedTwice", 20000, 9, false},
                                           ReviewFlagCase{"NeverAnswered", 0, 0, true}),
                         ::testing::PrintToStringParamName());

TEST_F(PauseTest, TheProgramsEndInClassicPlaySavesTheGameAndTheNextStartResumesIt) {
  StartClassic(1);
  manager->SkipBt();
  TurnOnce();
  TurnOnce();
  game.RunSeconds(1.5, kFrame);
  const std::string history = Game().shuffle;
  const int hundredths = Game().elapsed.sec * 100 + Game().elapsed.tick;
  engine.ApplicationQuit();  // the window closed

  // A second engine on the same data directory plays the next start, so only what was written to
  // disk can carry over.
  platform::headless::HeadlessGame next(game.dataDir());
  // The new engine has none of the fixture's setup. The scene is registered and the data manager
  // created before StartGame needs them.
  RegisterInGameScene(next.engine());
  hDataManager::getInstance(next.engine());
  next.RunFrames(1);
  PlayChoice choice;
  choice.kind = PlayChoice::Kind::Classic;
  choice.cubeSize = 3;
  choice.mode = 1;
  ASSERT_TRUE(StartGame(next.engine(), choice));
  next.RunFrames(3, kFrame);
  const GameInPlay& resumedGame = CurrentGame(next.engine());
  EXPECT_EQ(resumedGame.shuffle, history);
  EXPECT_EQ(resumedGame.moveCount, 2);
  EXPECT_EQ(resumedGame.elapsed.sec * 100 + resumedGame.elapsed.tick, hundredths);
  auto* resumed = next.engine().Find(native_objects::kPlayController)->GetComponent<GameManager>();
  // The cube has to come back as it was left: no new shuffle runs, and it is still unsolved. A
  // solved cube here would mean that the stored turns were not applied.
  EXPECT_FALSE(resumed->rig->isShuffling);
  EXPECT_FALSE(resumed->rig->Mission_One_SuccessCheck());
}

TEST_F(PauseTest, TheProgramsEndDuringTheSuccessEffectRecordsTheSolveInsteadOfSavingIt) {
  StartClassic(1);
  RunUntilIdle();
  ASSERT_TRUE(Store().IsSimulDataExist(3, 0));
  // Emptied first, so that the last check cannot pass on a best time that was there before.
  Progress().SimulationBestHour[1][0] = kEmptyBestHour;
  rig->RestoreHomeState();  // as if the player had solved it
  // No turn was made, so the check is called by hand to start the success effect.
  manager->SuccessCheck(true);
  ASSERT_TRUE(Shown(manager->SuccessShine));
  engine.ApplicationQuit();
  // Record and best time are checked together: a record left behind would resume a finished cube,
  // and an empty best time would mean that the solve was lost.
  EXPECT_FALSE(Store().IsSimulDataExist(3, 0));
  EXPECT_NE(Store().progress().SimulationBestHour[1][0], kEmptyBestHour);
}

}  // namespace
}  // namespace game::testing
