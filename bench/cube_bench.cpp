// The cube's per-turn work: an instant quarter turn with the solve check after
// it, and the solve check alone, for every cube size.

#include <benchmark/benchmark.h>

#include "core/game_manager.h"
#include "data/h_data_manager.h"
#include "platform/headless/headless_game.h"
#include "scenes/cube_templates.h"

namespace {

// A scrambled cube of `size` in stage play: every check scans the whole cube.
game::GameManager& BuildScrambledCube(platform::headless::HeadlessGame& host, int size) {
  platform::Engine& engine = host.engine();
  game::RegisterCubeTemplates(engine);
  auto* manager = engine.CreateObject("GameManager")->AddComponent<game::GameManager>();
  manager->CubeBlock = engine.CreateObject("CubeBlock");
  manager->TouchCheckPrefabParent = engine.CreateObject("TouchCheckPrefabParent");
  game::hDataManager::getInstance(engine).gameStyle = game::eGameStyle_Stage;
  manager->cubeMaxSize = size;
  manager->CreateCube(size);
  manager->ApplyMoveCodesInstantly({1, 20, 39, size, 18 + size, 36 + size});
  return *manager;
}

void BM_QuarterTurnAndCheck(benchmark::State& state) {
  platform::headless::HeadlessGame host;
  const int size = static_cast<int>(state.range(0));
  game::GameManager& manager = BuildScrambledCube(host, size);
  int turn = 0;
  for (auto _ : state) {
    const auto axis = static_cast<game::TurnAxis>(turn % 3);
    manager.RotateCube_MapTool(game::LayerTurn{axis, turn % 2 == 0, turn / 3 % size + 1});
    benchmark::DoNotOptimize(manager.SuccessCheck(false));
    ++turn;
  }
}
BENCHMARK(BM_QuarterTurnAndCheck)->DenseRange(2, 8);

void BM_SolveCheck(benchmark::State& state) {
  platform::headless::HeadlessGame host;
  game::GameManager& manager = BuildScrambledCube(host, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(manager.SuccessCheck(false));
}
BENCHMARK(BM_SolveCheck)->DenseRange(2, 8);

}  // namespace
