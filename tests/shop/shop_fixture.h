#pragma once
// The shop popup on a bare scene: a started data store, one canvas, and the
// shop as every scene builds it, hidden until a test opens it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/h_data_manager.h"
#include "platform/headless/headless_game.h"
#include "scenes/shop_popup.h"
#include "scenes/ui_builder.h"
#include "shop/shop.h"
#include "tests/data/store_access.h"

namespace game::testing {

class ShopTest : public ::testing::Test {
 protected:
  ShopTest() {
    game.RunFrames(1);
    shop = BuildShopPopup(game.engine(), ui::Canvas(game.engine(), "Canvas"));
    game.RunFrames(1);
  }

  void Open() {
    shop->ShopObject->SetActive(true);
    game.RunFrames(1);
  }
  static bool Shown(const platform::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
  long CountSent(const std::string& message) {
    const std::vector<std::string>& sent = game.native().messages;
    return std::count(sent.begin(), sent.end(), message);
  }
  long Heard(const std::string& clip) {
    const std::vector<std::string> heard = game.audio().Heard();
    return std::count(heard.begin(), heard.end(), clip);
  }
  // Removes the save file, so that a later one shows a save happened.
  void ForgetSave() { std::filesystem::remove(store.saveFilePath()); }
  bool Saved() const { return std::filesystem::exists(store.saveFilePath()); }
  // The progress a case starts from, set without a verb.
  SavedProgress& Progress() { return StoreTestAccess::Progress(store); }
  static bool Interactable(const platform::GameObject* object) {
    return object->GetComponent<platform::Button>()->interactable();
  }

  platform::headless::HeadlessGame game;
  hDataManager& store = hDataManager::getInstance(game.engine());
  Shop* shop = nullptr;
};

}  // namespace game::testing
