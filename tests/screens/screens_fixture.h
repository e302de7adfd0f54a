#pragma once
// The in-game scene with the result, the star display and the pause, and
// the few moves that finish a stage: a turn and its inverse solve the
// unshuffled cube, two turns the other way leave it unsolved.

#include <algorithm>
#include <string>
#include <vector>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "data/session.h"
#include "data/stage_tables.h"
#include "platform/files.h"
#include "platform/game_object.h"
#include "play/play_mode.h"
#include "screens/result_object.h"
#include "tests/play/play_fixture.h"

namespace game::testing {

class ScreensTest : public PlayTest {
 protected:
  static constexpr double kPastHandOver = 3.0;  // the success effect's 2.35 s and the star pop-ins

  GameInPlay& Game() { return CurrentGame(engine); }
  // The saved progress a case sets up directly; expectations read Store().progress().
  SavedProgress& Progress() { return StoreTestAccess::Progress(Store()); }

  void StartStage(int stage, int moves, int twoStar, int threeStar, int size = 3) {
    PrepareStage(size, stage, "", moves);
    Game().twoStarMoves = twoStar;
    Game().threeStarMoves = threeStar;
    StartScene();
    game.RunSeconds(0.25, kFrame);
    manager->SkipBt();
  }

  void TurnBack() {
    Swipe(Tile("Front", 1, 2), Tile("Front", 1, 1));
    RunUntilIdle();
  }
  void SolveInTwoMoves() {
    TurnOnce();
    TurnBack();
    game.RunSeconds(kPastHandOver, kFrame);
  }

  platform::GameObject* Object(const std::string& name) const { return engine.FindIncludingInactive(name); }
  static bool Shown(const platform::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
  bool Sent(const std::string& message) {
    const std::vector<std::string>& sent = game.native().messages;
    return std::find(sent.begin(), sent.end(), message) != sent.end();
  }
  long Heard(const std::string& clip) {
    const std::vector<std::string> heard = game.audio().Heard();
    return std::count(heard.begin(), heard.end(), clip);
  }
  int StoredStars(int size, int stage) { return Store().progress().StarsOf(size, stage); }
};

}  // namespace game::testing
