#pragma once
// A data store on a headless engine with its own empty data folder, and the
// hand-written files that pin the formats.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/h_data_manager.h"
#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "scenes/store_and_bridge.h"

namespace game::testing {

inline std::filesystem::path FixturePath(const std::string& name) {
  return std::filesystem::path(__FILE__).parent_path() / "fixtures" / name;
}

inline std::string ReadFixture(const std::string& name) {
  const auto text = platform::ReadTextFile(FixturePath(name));
  EXPECT_TRUE(text.has_value()) << name;
  return text.value_or("");
}

class StoreTest : public ::testing::Test {
 protected:
  platform::headless::HeadlessGame game;

  std::filesystem::path DataFile(const std::string& name) const { return game.dataDir() / name; }
  void PutFile(const std::string& name, const std::string& text) {
    ASSERT_TRUE(platform::WriteFileAtomic(DataFile(name), text));
  }
  std::string FileText(const std::string& name) const {
    return platform::ReadTextFile(DataFile(name)).value_or("<missing>");
  }

  // With the bridge, as every scene has it.
  hDataManager& Store() { return CreateStoreAndBridge(game.engine()); }
  // The store after its start-up, which runs before the first frame.
  hDataManager& StartedStore() {
    hDataManager& store = Store();
    game.RunFrames(1);
    return store;
  }
};

}  // namespace game::testing
