#include "scenes/play_launcher.h"

#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "scenes/ingame_scene.h"
#include "scenes/standin_scene.h"
#include "scenes/store_and_bridge.h"
#include "scenes/versus_wait.h"

namespace game {

bool PrepareGame(platform::Engine& engine, hDataManager& store, const PlayChoice& choice) {
  switch (choice.kind) {
    case PlayChoice::Kind::Stage: return store.StartStage(choice.cubeSize, choice.stage);
    case PlayChoice::Kind::Classic: {
      store.gameStyle = choice.mode;
      store.stage_cubeSize = choice.cubeSize;
      // An unfinished game of this size and mission resumes, as the classic menu does.
      const SimulationRecord record = store.LoadSimulationTime(choice.cubeSize, choice.mode - 1);
      store.stage_ShuffleData = record.shuffle.value_or("");
      store.Simul_Hour = record.hour;
      store.Simul_Min = record.min;
      store.Simul_Sec = record.sec;
      store.Simul_Tick = record.tick;
      store.stage_CurrentMoveCount = record.moveCount;
      break;
    }
    case PlayChoice::Kind::Versus:
      // The race starts as the menu's versus button starts it: through matchmaking.
      StartVersusWait(engine);
      return true;
  }
  engine.LoadScene(eSCENE_INGAME);
  return true;
}

void LaunchGame(platform::Engine& engine, const PlayChoice& choice) {
  RegisterInGameScene(engine);
  RegisterStandInScenes(engine);
  engine.Build([&] {
    // Before the launcher: the store starts up before the launcher writes the
    // chosen game into it, and the native layer's start-up messages (country,
    // language) find the bridge.
    CreateStoreAndBridge(engine);
    engine.CreateObject("PlayLauncher")->AddComponent<PlayLauncher>()->choice = choice;
  });
}

void PlayLauncher::Start() {
  if (!PrepareGame(engine(), hDataManager::getInstance(engine()), choice)) {
    engine().log().Warning("launcher", "the chosen game cannot start; the screen stays as it is");
  }
}

}  // namespace game
