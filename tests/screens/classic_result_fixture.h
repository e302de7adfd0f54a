#pragma once
// A resumed whole-cube 3x3x3 classic game one front turn from solved, at
// 21.37 s and 30 moves, with its record file on disk, and the turn that solves it.

#include <filesystem>

#include "data/classic_records.h"
#include "stats/classic_stats.h"
#include "tests/screens/screens_fixture.h"

namespace game::testing {

class ClassicResultTest : public ScreensTest {
 protected:
  void StartOneTurnFromSolved() {
    Progress().bIsTutorial = true;
    Store().SaveSimulationTime(0, 0, 21, 37, 3, "|3", 30, 0);
    Game().style = eGameStyle_Simul_1;
    Game().cubeSize = 3;
    Game().elapsed.sec = 21;
    Game().elapsed.tick = 37;
    Game().moveCount = 30;
    Game().shuffle = "|3";
    StartScene();
    RunFrames(2);
  }

  // F' by the keys, the success effect until the result shows, and the
  // review prompt that stands in front of it answered "not now".
  void Solve() {
    game.PressKey(platform::Key::Shift);
    game.TapKey(platform::Key::F);
    game.ReleaseKey(platform::Key::Shift);
    game.RunSeconds(kPastHandOver, kFrame);
    if (Shown(popups->_ReviewObject)) {
      popups->_ReviewObject->Find("NoBt")->GetComponent<platform::Button>()->Click();
      RunFrames(1);
    }
  }

  std::filesystem::path StatsPath() const { return game.dataDir() / kClassicStatsFileName; }
  std::filesystem::path RecordPath() const { return game.dataDir() / *SimulationRecordFileName(3, 0); }
};

}  // namespace game::testing
