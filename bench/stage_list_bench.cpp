// The stage list scrolled through all its rows and back by a finger, frame
// by frame, on the real stage-select scene: the time of a frame, and the heap
// allocations a frame makes after the first (there should be none: rows are
// only relabelled). Any allocation marks the run as failed.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "mode_select/scroll_controller.h"
#include "platform/headless/headless_game.h"
#include "scenes/stage_select_scene.h"
#include "scenes/store_and_bridge.h"
#include "tests/data/store_access.h"

namespace {

std::atomic<long long> gAllocations{0};

}  // namespace

// Counts every allocation of the process; the benchmarks read the count around their frames.
// g++ takes the replaced pair for a mismatch of malloc with delete; it is the pair itself.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace {

void BM_StageListScrollFrame(benchmark::State& state) {
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  game::StageSelectScreen screen;
  engine.RegisterScene(game::eSCENE_STAGESELECT,
                       [&screen](platform::Engine& host) { screen = game::BuildStageSelectScene(host); });
  game::CreateStoreAndBridge(engine);
  game::StoreTestAccess::Progress(game::hDataManager::getInstance(engine)).iNextStage.fill(250);
  engine.LoadScene(game::eSCENE_STAGESELECT);
  game.RunFrames(2);
  const game::ScrollController& list = *screen.lists[1];

  platform::Vec2 finger{360.0f, 400.0f};
  float step = 40.0f;
  game.TouchDown(0, finger);
  game.RunFrames(1);
  const auto frame = [&] {
    // Up through every row to the far end, then down back to the start, and again.
    if (list.index() >= list.maxIndex() && step > 0.0f) step = -step;
    if (list.index() == 0 && list.offset() <= 0.0f && step < 0.0f) step = -step;
    finger.y += step;
    if (finger.y > 1000.0f || finger.y < 300.0f) {  // lift and land again, as a thumb does
      game.TouchUp(0, finger);
      game.RunFrames(1);
      finger.y = step > 0.0f ? 300.0f : 1000.0f;
      game.TouchDown(0, finger);
    }
    game.TouchMove(0, finger);
    game.RunFrames(1);
  };
  frame();  // the first frame of a drag may size the engine's lists
  long long frames = 0;
  const long long before = gAllocations.load();
  for (auto _ : state) {
    frame();
    ++frames;
  }
  const long long allocations = gAllocations.load() - before;
  state.counters["allocations_per_frame"] =
      frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0.0;
  if (allocations != 0) state.SkipWithError("scrolling the stage list allocated");
}
BENCHMARK(BM_StageListScrollFrame)->Iterations(2000);

}  // namespace
