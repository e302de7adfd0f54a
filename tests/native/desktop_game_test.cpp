// The desktop native layer under a real engine, bridge and data store: the
// engine hands it each frame's time and it answers through the bridge.

#include "bridge/h_network_message.h"
#include "data/h_data_manager.h"
#include "native/device_uuid.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/headless/headless_services.h"
#include "platform/recording_log.h"
#include "scenes/store_and_bridge.h"
#include "tests/bridge/inbound_fixture.h"
#include "tests/native/desktop_fixture.h"

namespace game::testing {
namespace {

class DesktopGameTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 0.025;

  void Start() {
    platform::Paths paths;
    paths.dataDir = data.path();
    native = std::make_unique<DesktopNativeLayer>(settings, paths, random, recordedLog,
                                                  LocaleEnvironment{"", "", "de_DE.UTF-8"},
                                                  [](const std::vector<std::string>&) {});
    engine = std::make_unique<platform::Engine>(paths,
                                                platform::EngineServices{audio, *native, system, random, recordedLog});
    CreateStoreAndBridge(*engine);
    RunSeconds(kFrame);
  }
  void RunSeconds(double seconds) {
    for (double elapsed = 0.0; elapsed < seconds - 1e-9; elapsed += kFrame) engine->RunFrame(kFrame);
  }
  hDataManager& store() { return hDataManager::getInstance(*engine); }
  hNetworkMessage& bridge() { return hNetworkMessage::getInstance(*engine); }

  TemporaryFolder data;
  TemporaryFolder cloud;
  platform::RecordingLog recordedLog;
  platform::Settings settings{std::filesystem::path(), recordedLog};
  platform::SeededRandom random{3};
  platform::headless::RecordingAudio audio;
  platform::headless::RecordingSystem system;
  std::unique_ptr<DesktopNativeLayer> native;
  std::unique_ptr<platform::Engine> engine;
};

TEST_F(DesktopGameTest, StartUpFillsTheStoreFromTheDesktop) {
  Start();
  EXPECT_TRUE(IsUuid(store().uuid)) << store().uuid;
  EXPECT_EQ(store().uuid, settings.GetString(desktop_settings::kDeviceUuid));
  EXPECT_EQ(store().shortUUID, store().uuid.substr(24));
  // The desktop's start messages (country, language, prices) reach the store through the bridge.
  RunSeconds(kFrame);
  EXPECT_EQ(store().sNation, "de");
  EXPECT_EQ(store().iLanguageCode, 7);
  EXPECT_EQ(store().sInappList, std::vector<std::string>(6, "\u2014"));
}

TEST_F(DesktopGameTest, MatchmakingFallsBackToTheAIThroughTheWaitScreen) {
  Start();
  Log log;
  engine->CreateObject("MultiWaitingObject")->AddComponent<FakeWaitScreen>()->log = &log;
  bridge().JniMessage(MSG_MULTIGAME, 0);
  RunSeconds(DesktopNativeLayer::kMatchmakingSeconds + kFrame);
  EXPECT_EQ(log, (Log{"PopupOn", "AIMatching"}));

  log.clear();
  bridge().JniMessage(MSG_MULTIGAME, 0);
  RunSeconds(1.0);
  bridge().JniMessage(MSG_MULTICANCEL, 0);
  RunSeconds(5.0);
  EXPECT_EQ(log, (Log{"PopupOn"}));
}

TEST_F(DesktopGameTest, SandboxPurchaseIsCreditedAndSaved) {
  settings.SetInt(desktop_settings::kSandboxStore, 1);
  Start();
  const int gold = store().iGold;
  bridge().JniMessage(MSG_PURCHASE, 5);
  RunSeconds(DesktopNativeLayer::kPurchaseSeconds + kFrame);
  EXPECT_EQ(store().iGold, gold + 15000);
  const std::string saved = platform::ReadTextFile(store()._fullPath).value_or("");
  EXPECT_NE(saved.find("<Gold>" + std::to_string(gold + 15000) + "</Gold>"), std::string::npos);
}

TEST_F(DesktopGameTest, SignedInSavesReachTheCloudFolderAndComeBack) {
  settings.SetString(desktop_settings::kCloudFolder, cloud.path().string());
  Start();
  RunSeconds(kFrame);
  ASSERT_TRUE(store().bIsGoogleSign);
  store().iGold = 4321;
  store().SaveData();
  const auto local = platform::ReadTextFile(store()._fullPath);
  ASSERT_TRUE(local.has_value());
  EXPECT_EQ(platform::ReadTextFile(cloud.path() / "basicData.xml"), local);

  // Another machine saved more gold later: the next start merges it in.
  std::string better = *local;
  better.replace(better.find("<Gold>4321</Gold>"), 17, "<Gold>9000</Gold>");
  ASSERT_TRUE(platform::WriteFileAtomic(cloud.path() / "basicData.xml", better));
  std::filesystem::last_write_time(cloud.path() / "basicData.xml",
                                   std::filesystem::last_write_time(store()._fullPath) + std::chrono::seconds(60));
  engine.reset();
  Start();
  RunSeconds(DesktopNativeLayer::kCloudCopySeconds);
  EXPECT_EQ(store().iGold, 9000);
}

}  // namespace
}  // namespace game::testing
