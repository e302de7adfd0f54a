// The desktop native layer in a running game: start messages, matchmaking,
// the sandbox store and the cloud folder, through the bridge and the store.

#include "bridge/h_network_message.h"
#include "data/run_values.h"
#include "data/session.h"
#include "native/device_uuid.h"
#include "platform/files.h"
#include "tests/bridge/inbound_fixture.h"
#include "tests/native/desktop_game_fixture.h"

namespace game::testing {
namespace {

// Start builds a new engine, so the bridge is looked up from the current engine at each use and
// not kept across runs.
hNetworkMessage& Bridge(platform::Engine& engine) { return hNetworkMessage::getInstance(engine); }

TEST_F(DesktopGameTest, StartUpFillsTheStoreFromTheDesktop) {
  Start();
  const std::string& uuid = store().progress().uuid;
  EXPECT_TRUE(IsUuid(uuid)) << uuid;
  // The identifier's file holds the same text as the store plus a line end.
  EXPECT_EQ(platform::ReadTextFile(data.path() / DeviceIdentifier::kFileName), uuid + "\n");
  EXPECT_FALSE(settings.HasKey(desktop_settings::kDeviceUuid)) << "the player's settings are left alone";
  // A UUID's text is 8-4-4-4-12 digits with four hyphens, so its last group starts at 8+4+4+4+4 =
  // 24 and gives the twelve characters of the short form.
  EXPECT_EQ(store().shortIdentifier(), uuid.substr(24));
  // The desktop's start messages (country, language, prices) reach the store through the bridge.
  RunSeconds(kFrame);
  const Session& session = CurrentSession(*engine);
  // Both values come from the fixture's de_DE.UTF-8 locale: the region gives "de", the language
  // gives code 7.
  EXPECT_EQ(session.nation, "de");
  EXPECT_EQ(session.languageCode, 7);
  // Without the sandbox store each of the six packs shows a dash for its price.
  EXPECT_EQ(session.goldPackPrices, std::vector<std::string>(6, "\u2014"));
}

TEST_F(DesktopGameTest, MatchmakingFallsBackToTheAIThroughTheWaitScreen) {
  Start();
  Log log;
  // The fake screen writes the calls it receives into the local log, which makes their order
  // comparable.
  engine->CreateObject("MultiWaitingObject")->AddComponent<FakeWaitScreen>()->log = &log;
  Bridge(*engine).JniMessage(MSG_MULTIGAME, 0);
  // The extra frame leaves room for the answer to travel through the bridge once the wait is over.
  RunSeconds(DesktopNativeLayer::kMatchmakingSeconds + kFrame);
  EXPECT_EQ(log, (Log{"PopupOn", "AIMatching"}));

  log.clear();
  Bridge(*engine).JniMessage(MSG_MULTIGAME, 0);
  RunSeconds(1.0);
  Bridge(*engine).JniMessage(MSG_MULTICANCEL, 0);
  // The cancel comes after one second, and five more seconds outlast the wait, so an AI match that
  // was still pending would show up in the log.
  RunSeconds(5.0);
  EXPECT_EQ(log, (Log{"PopupOn"}));
}

TEST_F(DesktopGameTest, SandboxPurchaseIsCreditedAndSaved) {
  settings.SetInt(desktop_settings::kSandboxStore, 1);
  Start();
  // The purchase adds to what the player has, so the starting amount is read first and the checks
  // use the difference.
  const int gold = store().progress().iGold;
  Bridge(*engine).JniMessage(MSG_PURCHASE, 5);
  RunSeconds(DesktopNativeLayer::kPurchaseSeconds + kFrame);
  EXPECT_EQ(store().progress().iGold, gold + 15000);
  // Nothing here calls SaveData: the amount must reach the file through the purchase itself.
  const std::string saved = platform::ReadTextFile(store().saveFilePath()).value_or("");
  EXPECT_NE(saved.find("<Gold>" + std::to_string(gold + 15000) + "</Gold>"), std::string::npos);
}

TEST_F(DesktopGameTest, SignedInSavesReachTheCloudFolderAndComeBack) {
  UseCloud();
  Start();
  RunSeconds(kFrame);
  ASSERT_TRUE(CurrentSession(*engine).signedIn);
  progress().iGold = 4321;
  store().SaveData();
  const auto local = platform::ReadTextFile(store().saveFilePath());
  ASSERT_TRUE(local.has_value());
  // The whole text is compared, so the cloud gets the same save as the device and not a reduced
  // one.
  EXPECT_EQ(platform::ReadTextFile(CloudSave()), local);

  // Another machine saved more gold: the next start merges it in.
  std::string better = *local;
  // 17 is the length of the replaced element: 6 for the opening tag, 4 digits and 7 for the
  // closing tag.
  better.replace(better.find("<Gold>4321</Gold>"), 17, "<Gold>9000</Gold>");
  ASSERT_TRUE(platform::WriteFileAtomic(CloudSave(), better));
  // The old engine is dropped without saving, so 9000 can only come from the cloud copy, which
  // wins over the local 4321.
  Start();
  EXPECT_EQ(store().progress().iGold, 9000);
}

}  // namespace
}  // namespace game::testing
