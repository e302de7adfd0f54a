/*
 * Checks what the bridge sends to the native layer and the values it makes itself, namely the
 * stored identifier and the computer opponent's name and country. Sent messages are read back from
 * the recording native layer as finished text. The bridge is one object per engine that has to
 * survive scene changes, whether it was made on first use or placed in a scene. Tests of random
 * values build their own engine around a scripted source, so a given draw leads to a known result.
 */
#include <gtest/gtest.h>

#include "bridge/h_network_message.h"
#include "bridge/native_message_text.h"
#include "bridge/native_protocol.h"
#include "data/h_data_manager.h"
#include "platform/headless/headless_game.h"
#include "tests/bridge/scripted_random.h"

namespace game {
namespace {

namespace objects = native_objects;

class BridgeOutboundTest : public ::testing::Test {
 protected:
  platform::headless::HeadlessGame game;
  hNetworkMessage& bridge = hNetworkMessage::getInstance(game.engine());
  const std::vector<std::string>& sent() { return game.native().messages; }
};

// An omitted second number is sent as 0, so the receiver gets three fields each time. The last
// message covers both ends of the int range.
TEST_F(BridgeOutboundTest, NumberMessagesAreKindAndTwoDecimalNumbers) {
  bridge.JniMessage(MSG_PURCHASE, 3);
  bridge.JniMessage(MSG_HELP_LINK, 15, 0);
  bridge.JniMessage(MSG_RETRY, -1);
  bridge.JniMessage(MSG_ACHIEVEMENT_RECORD, achievement_Get_500_stars, 1500);
  // The smallest int is written as a subtraction because 2147483648 alone does not fit an int.
  bridge.JniMessage(MSG_LEADERBOARD_8x8x8_RANK, 2147483647, -2147483647 - 1);
  EXPECT_EQ(sent(),
            (std::vector<std::string>{"125|3|0", "111|15|0", "508|-1|0", "300|4|1500", "311|2147483647|-2147483648"}));
}

// An empty text still keeps its place between the bars, as "116||99", so the 99 stays the third
// field.
TEST_F(BridgeOutboundTest, TextMessagesCarryTheTextAndNinetyNine) {
  bridge.JniMessageStr(MSG_REWARD, "a1b2c3d4e5f6");
  bridge.JniMessageStr(MSG_MOREGAME, "com.example.game");
  bridge.JniMessageStr(MSG_REWARD, "");
  EXPECT_EQ(sent(), (std::vector<std::string>{"116|a1b2c3d4e5f6|99", "103|com.example.game|99", "116||99"}));
}

TEST_F(BridgeOutboundTest, TextThatWouldAddFieldsIsNotSent) {
  // A bar is refused wherever it stands, even alone or at the end, since "x|" would already add an
  // empty field.
  for (const char* hostile : {"|", "com.example|1", "abc|125|5", "x|"}) {
    bridge.JniMessageStr(MSG_MOREGAME, hostile);
    EXPECT_EQ(FormatNativeTextMessage(MSG_MOREGAME, hostile), std::nullopt) << hostile;
  }
  EXPECT_TRUE(sent().empty());
}

TEST_F(BridgeOutboundTest, IsOneObjectThatOutlivesSceneChanges) {
  platform::Engine& engine = game.engine();
  engine.RegisterScene(1, [](platform::Engine&) {});
  engine.LoadScene(1);
  // The scene change needs a frame to take effect. If the bridge went away with the old scene,
  // getInstance would not return the object taken at the start.
  game.RunFrames(1);
  EXPECT_EQ(&hNetworkMessage::getInstance(engine), &bridge);
  ASSERT_NE(engine.Find(objects::kBridge), nullptr);
  EXPECT_EQ(engine.Find(objects::kBridge)->GetComponent<hNetworkMessage>(), &bridge);
}

// The instance must be the component the scene created, not a second one made on first use, and it
// must still be that one after scene 1 replaces the scene.
TEST(BridgeSceneTest, ABridgePlacedInASceneIsTheInstanceAndSurvives) {
  platform::headless::HeadlessGame game;
  platform::Engine& engine = game.engine();
  hNetworkMessage* placed = nullptr;
  engine.RegisterScene(0, [&placed](platform::Engine& e) {
    placed = e.CreateObject(objects::kBridge)->AddComponent<hNetworkMessage>();
  });
  engine.RegisterScene(1, [](platform::Engine&) {});
  engine.LoadScene(0);
  game.RunFrames(1);
  engine.LoadScene(1);
  game.RunFrames(1);
  EXPECT_EQ(&hNetworkMessage::getInstance(engine), placed);
}

TEST(BridgeIdentifierTest, GetUUIDKeepsTheIdentifierAndItsFifthGroup) {
  struct Case {
    const char* identifier;
    const char* shortForm;
  };
  const Case cases[] = {
      {"123e4567-e89b-42d3-a456-426614174000", "426614174000"},
      {"a-b-c-d-e-f", "e"},  // groups after the fifth are not part of it
      {"a-b-c-d-", ""},
      {"a-b-c-d", ""},  // fewer than five groups: no short form
      {"no-dashes", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    // A new game for each row keeps an identifier stored by an earlier one from being mistaken for
    // this row's result.
    platform::headless::HeadlessGame game;
    game.native().deviceUuid = c.identifier;
    hNetworkMessage::getInstance(game.engine()).GetUUID();
    const hDataManager& store = hDataManager::getInstance(game.engine());
    EXPECT_EQ(store.progress().uuid, c.identifier);
    EXPECT_EQ(store.shortIdentifier(), c.shortForm) << c.identifier;
  }
}

// An engine whose random draws the test scripts.
class BridgeDrawTest : public ::testing::Test {
 protected:
  void Script(std::vector<int> values) {
    // The old engine refers to the old random source, so it has to go before that source is
    // replaced. The new engine also brings a new bridge.
    engine.reset();
    random = std::make_unique<testing::ScriptedRandom>(std::move(values));
    engine = std::make_unique<platform::Engine>(platform::Paths{},
                                                platform::EngineServices{audio, native, system, *random, log});
  }
  hNetworkMessage& bridge() { return hNetworkMessage::getInstance(*engine); }

  // The engine is declared last so that it is destroyed first, while the services it refers to
  // still exist.
  platform::headless::RecordingAudio audio;
  platform::RecordingNativeLayer native;
  platform::headless::RecordingSystem system;
  platform::RecordingLog log;
  std::unique_ptr<testing::ScriptedRandom> random;
  std::unique_ptr<platform::Engine> engine;
};

// The entry is drawn before the number, and the upper bounds are exclusive, so 59 and 9999 are the
// largest values. The number is appended without padding: 53 and 427 give "Mila427".
TEST_F(BridgeDrawTest, AINameIsAnEntryFollowedByANumberBelowTenThousand) {
  struct Case {
    int entry, number;
    const char* name;
  };
  const Case cases[] = {{0, 0, "Sophia0"},  {53, 427, "Mila427"}, {59, 9999, "Gavin9999"},
                        {1, 12, "Aiden12"}, {3, 12, "Aiden12"},  // "Aiden" is listed twice
                        {14, 7, "Caden7"},  {16, 7, "Caden7"}};
  for (const Case& c : cases) {
    Script({c.entry, c.number});
    EXPECT_EQ(bridge().GetAIName(), c.name);
    EXPECT_EQ(random->ranges, (std::vector<std::pair<int, int>>{{0, 60}, {0, 10000}}));
  }
}

TEST_F(BridgeDrawTest, AINationIsOneOfTenCountries) {
  const char* expected[] = {"kr", "jp", "br", "pa", "pe", "pf", "zm", "zw", "as", "gr"};
  for (int draw = 0; draw < 10; ++draw) {
    Script({draw});
    EXPECT_EQ(bridge().GetAINation(), expected[draw]);
    // Checking the range ties the draw to the size of the list; a wider one could pick past the
    // tenth country.
    EXPECT_EQ(random->ranges, (std::vector<std::pair<int, int>>{{0, 10}}));
  }
}

}  // namespace
}  // namespace game
