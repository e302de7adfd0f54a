#pragma once
// The main menu on the headless backend, entered from the intro as a player
// enters it, with the store already started and today's reward collected.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/session.h"
#include "menus/main_buttons.h"
#include "platform/headless/headless_game.h"
#include "platform/ui.h"
#include "scenes/play_launcher.h"
#include "tests/data/store_access.h"

namespace game::testing {

class MenuTest : public ::testing::Test {
 protected:
  static constexpr double kIntroSeconds = 1.6;

  void SetUp() override {
    LaunchMenu(engine);
    game.RunSeconds(kIntroSeconds);
    // Today's reward is collected, so the daily popup stays out of the way.
    const platform::CalendarDate today = game.system().today;
    Progress().iRecentJoinYear = today.year;
    Progress().iRecentJoinMonth = today.month;
    Progress().iRecentJoinDay = today.day;
    Enter();
  }

  // Loads the menu again, as coming back from another screen does.
  void Enter() {
    engine.LoadScene(eSCENE_MAIN);
    game.RunFrames(2);
    ASSERT_EQ(engine.activeScene(), eSCENE_MAIN);
    menu = engine.Find("Canvas")->GetComponent<MainButtons>();
    ASSERT_NE(menu, nullptr);
  }

  hDataManager& Store() { return hDataManager::getInstance(engine); }
  // The progress a case starts from, set without a verb.
  SavedProgress& Progress() { return StoreTestAccess::Progress(Store()); }
  Session& RunSession() { return CurrentSession(engine); }
  platform::GameObject* Object(const std::string& name) const { return engine.FindIncludingInactive(name); }
  static bool Shown(const platform::GameObject* object) { return object != nullptr && object->activeInHierarchy(); }
  void Click(const std::string& name) {
    platform::GameObject* object = Object(name);
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<platform::Button>()->Click();
  }
  void Back() { game.TapKey(platform::Key::Escape); }
  bool Sent(const std::string& message) {
    const std::vector<std::string>& sent = game.native().messages;
    return std::find(sent.begin(), sent.end(), message) != sent.end();
  }
  long Heard(const std::string& clip) {
    const std::vector<std::string> heard = game.audio().Heard();
    return std::count(heard.begin(), heard.end(), clip);
  }

  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  MainButtons* menu = nullptr;
};

}  // namespace game::testing
