// Engine hot paths: the frame loop over a cube-sized scene, layer rotations
// and ray casts.

#include <benchmark/benchmark.h>

#include "platform/headless/headless_game.h"

namespace {

using platform::Vec3;

// 512 cubies with eight children each, as the largest cube has.
platform::GameObject* BuildCubeScene(platform::Engine& engine) {
  // Each cubie hangs under this one block and its eight parts under the cubie, so the scene holds
  // 4,608 objects besides the block.
  platform::GameObject* block = engine.CreateObject("CubeBlock");
  for (int i = 0; i < 512; ++i) {
    platform::GameObject* cubie = engine.CreateObject("Cubie", block);
    // The index splits into x, y and z digits in base 8: i = 75 gives (3, 1, 1), so the position
    // is (0.375, 0.125, 0.125). The spacing of 0.125 equals the collider's edge below.
    cubie->SetLocalPosition(
        Vec3{static_cast<float>(i % 8), static_cast<float>((i / 8) % 8), static_cast<float>(i / 64)} / 8.0f);
    for (int child = 0; child < 8; ++child) engine.CreateObject("Part", cubie);
    cubie->AddComponent<platform::BoxCollider>()->size = Vec3{0.125f};
  }
  return block;
}

void BM_FrameWithCubeScene(benchmark::State& state) {
  platform::headless::HeadlessGame game;
  BuildCubeScene(game.engine());
  // The scene is built before the loop, so its cost stays out of the timing.
  for (auto _ : state) game.RunFrames(1);
}
BENCHMARK(BM_FrameWithCubeScene);

void BM_LayerQuarterTurn(benchmark::State& state) {
  platform::headless::HeadlessGame game;
  platform::GameObject* block = BuildCubeScene(game.engine());
  for (auto _ : state) {
    // Nothing is reset between iterations: each turn starts from the pose the last one left.
    for (int i = 0; i < 64; ++i) block->GetChild(i)->RotateAround(Vec3{0.0f}, Vec3{1.0f, 0.0f, 0.0f}, 90.0f);
  }
}
BENCHMARK(BM_LayerQuarterTurn);

void BM_RaycastThroughCube(benchmark::State& state) {
  platform::headless::HeadlessGame game;
  BuildCubeScene(game.engine());
  // Starts outside the cube at x = 5 and runs towards negative x. At 0.4, y and z lie within half
  // a box of the 0.375 centres, so the line follows one row of eight cubies.
  const platform::Ray ray{Vec3{5.0f, 0.4f, 0.4f}, Vec3{-1.0f, 0.0f, 0.0f}};
  for (auto _ : state) benchmark::DoNotOptimize(game.engine().Raycast(ray));
}
BENCHMARK(BM_RaycastThroughCube);

}  // namespace

// Supplies main for the whole benchmark program, so no other bench file linked with it may define
// one.
BENCHMARK_MAIN();
