#pragma once
// A headless game with the store started, for tests of one popup built alone.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/h_data_manager.h"
#include "platform/headless/headless_game.h"

namespace game::testing {

class PopupTest : public ::testing::Test {
 protected:
  PopupTest() {
    hDataManager::getInstance(game.engine());
    game.RunFrames(1);
  }
  long CountSent(const std::string& message) {
    const std::vector<std::string>& sent = game.native().messages;
    return std::count(sent.begin(), sent.end(), message);
  }
  platform::headless::HeadlessGame game;
  hDataManager& store = hDataManager::getInstance(game.engine());
};

}  // namespace game::testing
