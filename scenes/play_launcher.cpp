#include "scenes/play_launcher.h"

#include "data/h_data_manager.h"
#include "mode_select/game_start.h"
#include "platform/engine.h"
#include "play/continuous_turns.h"
#include "scenes/game_scenes.h"
#include "scenes/store_and_bridge.h"
#include "scenes/versus_wait.h"

namespace game {

void LaunchMenu(platform::Engine& engine) {
  RegisterGameScenes(engine);
  engine.LoadScene(eSCENE_Intro);
}

void LaunchGame(platform::Engine& engine, const PlayChoice& choice) {
  RegisterGameScenes(engine);
  engine.Build([&] {
    // Before the launcher: the store starts up before the launcher writes the
    // chosen game into it, and the native layer's start-up messages (country,
    // language) find the bridge.
    CreateStoreAndBridge(engine);
    engine.CreateObject("PlayLauncher")->AddComponent<PlayLauncher>()->choice = choice;
  });
}

void PlayLauncher::Start() {
  // A race starts as the main menu's versus button starts it: through matchmaking.
  if (choice.kind == PlayChoice::Kind::Versus) return StartVersusWait(engine());
  hDataManager& store = hDataManager::getInstance(engine());
  if (choice.kind == PlayChoice::Kind::Turning) {
    // The tutorial would stop the turns; measure with a throwaway data folder.
    store.FinishTutorial();
    platform::GameObject* turner = engine().CreateObject("ContinuousTurns");
    engine().DontDestroyOnLoad(turner);
    turner->AddComponent<ContinuousTurns>();
  }
  if (!StartGame(engine(), choice)) {
    engine().log().Warning("launcher", "the chosen game cannot start; the screen stays as it is");
  }
}

}  // namespace game
