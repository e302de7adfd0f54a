#pragma once
// A versus game against the AI on the real in-game scene, with the
// opponent's random draws scripted and its result calls recorded.

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "data/game_in_play.h"
#include "tests/bridge/scripted_random.h"
#include "tests/play/play_fixture.h"
#include "versus/cube_ai_move.h"
#include "versus/multi_progress.h"

namespace game::testing {

class VersusTest : public PlayTest {
 protected:
  static constexpr int kRow = 4;
  // Long enough for the three-turn replay and its last turn to settle.
  static constexpr double kPastReplay = 1.0;
  static constexpr float kFirstWait = 0.5f;

  // A race on `shuffle`; the AI's draws come from `draws` (then the lowest values).
  void StartRace(const std::string& shuffle, int count, std::vector<int> draws = {}) {
    Game().style = eGameStyle_Multi;
    Game().againstAI = true;
    StoreTestAccess::VersusRows(Store())[kRow] = "4,x," + std::to_string(count) + ",y," + shuffle;
    Game().versusRow = kRow;
    StartScene();
    opponent = manager->OppCubeBlock->parent()->GetComponent<CubeAIMove>();
    progress = manager->MultiObject->GetComponentInChildren<MultiProgress>();
    random = std::make_unique<ScriptedRandom>(std::move(draws));
    opponent->randomSource = random.get();
    opponent->delayTime = kFirstWait;  // drawn at the scene's start, before the script
  }
  // Records the outcomes the opponent opens instead of the real result.
  void RecordOutcomes() {
    opponent->SetResultPopup = [this](int code) { outcomes.push_back(code); };
  }

  using Layers = std::tuple<int, int, int>;
  std::vector<Layers> ModelLayers() const {
    std::vector<Layers> layers;
    for (const CubeData& cubie : opponent->oppCubes) layers.emplace_back(cubie.lineX, cubie.lineY, cubie.lineZ);
    return layers;
  }
  std::vector<platform::Vec3> ModelPositions() const {
    std::vector<platform::Vec3> positions;
    for (const CubeData& cubie : opponent->oppCubes) positions.push_back(cubie.cubeObject->localPosition());
    return positions;
  }

  void RunSeconds(double seconds) { game.RunSeconds(seconds, kFrame); }
  long Heard(const std::string& clip) {
    const std::vector<std::string> heard = game.audio().Heard();
    return std::count(heard.begin(), heard.end(), clip);
  }

  CubeAIMove* opponent = nullptr;
  MultiProgress* progress = nullptr;
  std::unique_ptr<ScriptedRandom> random;
  std::vector<int> outcomes;
};

}  // namespace game::testing
