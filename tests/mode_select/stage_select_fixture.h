#pragma once
// The real stage-select scene on the headless backend, after the store's
// start-up, with the in-game scene and a stand-in main menu to land on.

#include <gtest/gtest.h>

#include <string>

#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "mode_select/scroll_controller.h"
#include "mode_select/stage_button.h"
#include "mode_select/stage_row.h"
#include "platform/headless/headless_game.h"
#include "scenes/ingame_scene.h"
#include "scenes/stage_select_scene.h"
#include "scenes/store_and_bridge.h"
#include "tests/data/store_access.h"

namespace game::testing {

class StageSelectTest : public ::testing::Test {
 protected:
  StageSelectTest() {
    RegisterInGameScene(engine);
    // The real builder, keeping what it built for the test.
    engine.RegisterScene(eSCENE_STAGESELECT, [this](platform::Engine& host) { screen = BuildStageSelectScene(host); });
    engine.RegisterScene(eSCENE_MAIN, [](platform::Engine&) {});
    CreateStoreAndBridge(engine);
    game.RunFrames(1);
  }

  hDataManager& Store() { return hDataManager::getInstance(engine); }
  GameInPlay& Game() { return CurrentGame(engine); }
  SavedProgress& Progress() { return StoreTestAccess::Progress(Store()); }

  void OpenScreen() {
    engine.LoadScene(eSCENE_STAGESELECT);
    game.RunFrames(2);
  }

  ScrollController& List(int cubeSize) { return *screen.lists[static_cast<std::size_t>(cubeSize - 2)]; }
  // The button that shows `stage` in the list of `cubeSize`, or null when no row shows it.
  ButtonManager* Button(int cubeSize, int stage) {
    for (ButtonIndexManager* row : List(cubeSize)._indexManager) {
      for (ButtonManager* button : row->_buttons) {
        if (button->_number == stage) return button;
      }
    }
    return nullptr;
  }
  ButtonIndexManager& Row(int cubeSize, int rowObject) {
    return *List(cubeSize)._indexManager[static_cast<std::size_t>(rowObject)];
  }

  platform::Vec2 ScreenPoint(const platform::GameObject* object) const {
    const platform::RectTransform* rect = object->GetComponent<platform::RectTransform>();
    return rect->CanvasRect().center() * rect->canvas()->scaleFactor();
  }

  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  StageSelectScreen screen;
};

}  // namespace game::testing
