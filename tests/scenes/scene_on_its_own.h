#pragma once
// One registered scene on a game of its own, reached as a player reaches it,
// for the tests that walk every scene the game registers.

#include <string>
#include <vector>

#include "consent/gdpr_manager.h"
#include "data/game_kinds.h"
#include "data/h_data_manager.h"
#include "mode_select/game_start.h"
#include "platform/headless/headless_game.h"
#include "scenes/game_scenes.h"
#include "scenes/store_and_bridge.h"
#include "tests/data/store_access.h"

namespace game::testing {

struct ScreenSize {
  int width = 720;
  int height = 1280;
};

inline std::string PathOf(const platform::GameObject* object) {
  std::string path = object->name();
  for (const platform::GameObject* up = object->parent(); up != nullptr; up = up->parent()) {
    path = up->name() + "/" + path;
  }
  return path;
}

inline std::string SceneName(int scene) {
  switch (scene) {
    case eSCENE_Intro: return "intro";
    case eSCENE_AGREE: return "agreement";
    case eSCENE_MOREGAMES: return "cross-promotion";
    case eSCENE_MAIN: return "main menu";
    case eSCENE_INGAME: return "play";
    case eSCENE_GDPR: return "consent";
    case eSCENE_STAGESELECT: return "stage select";
    default: return "scene " + std::to_string(scene);
  }
}

// The indexes of every scene the game registers.
inline std::vector<int> RegisteredScenes() {
  platform::headless::HeadlessGame registry;
  RegisterGameScenes(registry.engine());
  return registry.engine().registeredScenes();
}

// The store started, the tutorial and today's reward done, a stage chosen and
// the consent choice still owed (so the consent scene stays), on a screen of
// `size`, with the given native layer (one that only records when none).
class SceneOnItsOwn {
 public:
  explicit SceneOnItsOwn(int scene, ScreenSize size = {}, platform::NativeLayer* native = nullptr)
      : game_(std::filesystem::path(), 1, native), scene_(scene) {
    game_.ResizeScreen(size.width, size.height);
    RegisterGameScenes(engine());
    hDataManager& store = CreateStoreAndBridge(engine());
    game_.RunFrames(1);
    store.FinishTutorial();
    const platform::CalendarDate today = game_.system().today;
    SavedProgress& progress = StoreTestAccess::Progress(store);
    progress.iRecentJoinYear = today.year;
    progress.iRecentJoinMonth = today.month;
    progress.iRecentJoinDay = today.day;
    GdprManager::Instance(engine()).isGdprPopOn = true;
    StartGame(engine(), PlayChoice{.kind = PlayChoice::Kind::Stage, .cubeSize = 3, .stage = 1});
    engine().LoadScene(scene);
    game_.RunFrames(2);
  }

  platform::Engine& engine() { return game_.engine(); }
  platform::headless::HeadlessGame& game() { return game_; }
  bool built() { return engine().activeScene() == scene_; }

 private:
  platform::headless::HeadlessGame game_;
  int scene_;
};

}  // namespace game::testing
