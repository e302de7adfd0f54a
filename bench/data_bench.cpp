// The data store's file work: start-up (tables and save file read) and a full
// save of a player who has every star and time.

#include <benchmark/benchmark.h>

#include "data/h_data_manager.h"
#include "platform/headless/headless_game.h"
#include "tests/data/store_access.h"

namespace {

// Every stage cleared with three stars and a time, every classic slot timed.
void FillRecords(game::hDataManager& store) {
  game::SavedProgress& progress = game::StoreTestAccess::Progress(store);
  progress.iNextStage.fill(game::kStageCount);
  for (int size = 0; size < game::kCubeSizeCount; ++size) {
    for (int stage = 0; stage < game::kStageCount; ++stage) {
      progress.iStageStars[size][stage] = 3;
      progress.stageBestHour[size][stage] = 0;
      progress.stageBestMin[size][stage] = stage % 60;
      progress.stageBestSec[size][stage] = (stage * 7) % 60;
      progress.stageBestTick[size][stage] = stage % 100;
    }
    for (int mission = 0; mission < game::kMissionCount; ++mission) {
      progress.SimulationBestHour[size][mission] = 1;
      progress.SimulationBestMin[size][mission] = 23;
      progress.SimulationBestSec[size][mission] = 45;
      progress.SimulationBestTick[size][mission] = 67;
    }
  }
}

void BM_StoreStartup(benchmark::State& state) {
  platform::headless::HeadlessGame game;
  game::hDataManager& store = game::hDataManager::getInstance(game.engine());
  game.RunFrames(1);
  FillRecords(store);
  store.SaveData();
  for (auto _ : state) {
    store.ResetStartValues();
    store.StageDataLoadFromFile();
    store.MultiDataLoadFromFile();
    store.LoadData();
    store.StageSelectLoad();
    benchmark::DoNotOptimize(store.progress().iStageStars[6][499]);
  }
}
BENCHMARK(BM_StoreStartup)->Unit(benchmark::kMillisecond);

void BM_SaveData(benchmark::State& state) {
  platform::headless::HeadlessGame game;
  game::hDataManager& store = game::hDataManager::getInstance(game.engine());
  game.RunFrames(1);
  FillRecords(store);
  for (auto _ : state) store.SaveData();
}
BENCHMARK(BM_SaveData)->Unit(benchmark::kMillisecond);

}  // namespace
