// The cube's per-turn work: an instant quarter turn with the solve check after
// it, and the solve check alone, for every cube size.

#include <benchmark/benchmark.h>

#include "core/cube_rig.h"
#include "platform/headless/headless_game.h"
#include "scenes/cube_templates.h"

namespace {

// A scrambled cube of `size`: every check scans the whole cube.
game::CubeRig& BuildScrambledCube(platform::headless::HeadlessGame& host, int size) {
  platform::Engine& engine = host.engine();
  game::RegisterCubeTemplates(engine);
  auto* rig = engine.CreateObject("GameManager")->AddComponent<game::CubeRig>();
  rig->CubeBlock = engine.CreateObject("CubeBlock");
  rig->TouchCheckPrefabParent = engine.CreateObject("TouchCheckPrefabParent");
  rig->cubeMaxSize = size;
  rig->CreateCube(size, 0);
  rig->ApplyMoveCodesInstantly({1, 20, 39, size, 18 + size, 36 + size});
  return *rig;
}

void BM_QuarterTurnAndCheck(benchmark::State& state) {
  platform::headless::HeadlessGame host;
  const int size = static_cast<int>(state.range(0));
  game::CubeRig& rig = BuildScrambledCube(host, size);
  int turn = 0;
  for (auto _ : state) {
    const auto axis = static_cast<game::TurnAxis>(turn % 3);
    rig.RotateCube_MapTool(game::LayerTurn{axis, turn % 2 == 0, turn / 3 % size + 1});
    benchmark::DoNotOptimize(rig.Mission_One_SuccessCheck());
    ++turn;
  }
}
BENCHMARK(BM_QuarterTurnAndCheck)->DenseRange(2, 8);

void BM_SolveCheck(benchmark::State& state) {
  platform::headless::HeadlessGame host;
  game::CubeRig& rig = BuildScrambledCube(host, static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(rig.Mission_One_SuccessCheck());
}
BENCHMARK(BM_SolveCheck)->DenseRange(2, 8);

}  // namespace
