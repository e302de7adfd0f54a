// A third client on the broker publishes at a running race. On a plain broker
// it hears everything and sends malformed, misaddressed, replayed, far-ahead
// and wrongly signed messages, which the game itself drops. On a broker with
// accounts and the ACL of docs/multiplayer.md it sends messages that read
// exactly as the opponent's, which the broker refuses. Either way the race
// does not notice, and then ends as it would have.

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/move_code.h"
#include "native/mqtt_client.h"
#include "native/network_versus.h"
#include "native/versus_wire.h"
#include "tests/native/network_versus_fixture.h"

namespace game::testing {
namespace {

namespace wire = versus_wire;

using Layers = std::vector<std::tuple<int, int, int>>;
// Puts a third MQTT client on the broker of a running race and has it publish forged messages
// built from what it overheard. The offer gives the match and the host's id, and the offer's topic
// gives the guest's. The listener has to be subscribed before the players join, or it could miss
// that offer. ModelLayers lists the layer positions of the opponent's cubies in their stored
// order, so comparing two lists shows whether a turn reached the miniature in between.
Layers ModelLayers(const CubeAIMove& model) {
  Layers layers;
  for (const CubeData& cubie : model.oppCubes) layers.emplace_back(cubie.lineX, cubie.lineY, cubie.lineZ);
  return layers;
}

class SpoofTest : public NetworkVersusTest {
 protected:
  using NetworkVersusTest::NetworkVersusTest;
  // Everything the listener heard so far, kept.
  const std::vector<MqttEvent>& Heard() {
    // New events are added to those already heard, so a search can still find a message that
    // arrived many steps earlier.
    std::vector<MqttEvent> fresh;
    eve->TakeEvents(fresh);
    heard.insert(heard.end(), fresh.begin(), fresh.end());
    return heard;
  }
  // Returns the earliest match, or null. The pointer leads into heard, which the next call may
  // enlarge and move, so copy what is needed before searching again.
  const MqttEvent* Find(const std::string& topicPart, const std::string& payloadStart) {
    for (const MqttEvent& event : Heard()) {
      if (event.topic.find(topicPart) != std::string::npos && event.payload.rfind(payloadStart, 0) == 0) return &event;
    }
    return nullptr;
  }

  std::string eveId = NewVersusId();
  std::unique_ptr<MqttClient> eve;
  std::vector<MqttEvent> heard;
};

TEST_F(SpoofTest, AThirdClientChangesNothingInTheRace) {
  BrokerSettings local;
  local.host = "127.0.0.1";
  local.port = broker.port();
  eve = std::make_unique<MqttClient>(local, eveId, wire::PresenceTopic(eveId), "gone|" + eveId);
  ASSERT_TRUE(RunUntil([&] {
    // Asked until the connection is there to take it.
    eve->Subscribe("brindleton/#", 1);
    eve->Publish("brindleton/probe", "x");
    return Find("probe", "x") != nullptr;
  })) << "the listener never got on the broker";

  NetworkPlayer& alice = Join("Alice", "de_DE.UTF-8");
  NetworkPlayer& bruno = Join("Bruno", "pt_BR.UTF-8");
  StartRace(alice, bruno);
  // The listener learnt the match from the confirm (an offer before it may have been declined), and
  // who plays it.
  const MqttEvent* confirmEvent = Find("brindleton/2/to/", "confirm|");
  ASSERT_NE(confirmEvent, nullptr);
  const wire::Reply offer = *wire::ReadConfirm(confirmEvent->payload);
  const std::string guestId = confirmEvent->topic.substr(std::string("brindleton/2/to/").size(), wire::kIdLength);
  const bool aliceHosts = alice.played().playsFirst;
  const std::string aliceId = aliceHosts ? offer.senderId : guestId;
  const std::string brunoId = aliceHosts ? guestId : offer.senderId;

  Turn(bruno, 3);
  const std::string brunoTopic = wire::MatchTopic(offer.matchId, brunoId);
  ASSERT_TRUE(RunUntil([&] { return Find(brunoTopic, "move|") != nullptr; }));
  const std::string realMove = Find(brunoTopic, "move|")->payload;
  RunGameSeconds(1.0);
  const Layers before = ModelLayers(*alice.opponentModel());

  const std::string otherMatch = NewVersusId();
  const std::vector<std::pair<std::string, std::string>> spoofs{
      {brunoTopic, realMove},  // a replay
      {brunoTopic, "exit|" + aliceId + "|900|0"},
      {brunoTopic, "exit|" + eveId + "|900|0"},
      {brunoTopic, "success|" + brunoId + "|900"},
      {brunoTopic, "success|" + brunoId + "|900|0|0"},
      {brunoTopic, "move|" + brunoId + "|900|54"},
      {brunoTopic, "move|" + brunoId + "|-3|3"},
      {brunoTopic, "move|" + brunoId + "|9x|3"},
      {brunoTopic, "move|" + brunoId + "|999999999|9"},  // far ahead: would mute Bruno's real messages
      {brunoTopic, "retry|" + brunoId + "|900|5"},
      {brunoTopic, "EXIT|" + brunoId + "|900|0"},
      {brunoTopic, "exit|" + brunoId.substr(1) + "|900|0"},
      {brunoTopic, std::string("exit|") + brunoId + "|900|0" + std::string(300, ' ')},
      {brunoTopic, std::string("move\0|", 6) + brunoId + "|900|3"},
      {brunoTopic, ""},
      {wire::MatchTopic(offer.matchId, eveId), "success|" + eveId + "|1|0"},
      {wire::MatchTopic(offer.matchId, eveId), "success|" + brunoId + "|901|0"},  // Bruno's name, Eve's topic
      {wire::MatchTopic(otherMatch, brunoId), "exit|" + brunoId + "|900|0"},
      {wire::PresenceTopic(brunoId), "gone|" + aliceId},
      {wire::PresenceTopic(brunoId), "gone"},
      {wire::InboxTopic(aliceId, eveId), "confirm|2|" + eveId + "|" + offer.matchId},
      {wire::InboxTopic(aliceId, eveId), "offer|2|" + std::string(32, '0') + "|Eve|zz|" + otherMatch + "|5"},
      {wire::InboxTopic(aliceId, eveId), "confirm|2|" + brunoId + "|" + offer.matchId},
      {wire::SeekTopic(eveId), "seek|3|" + eveId + "|Eve|zz"},
      {wire::SeekTopic(eveId), "seek|2|" + eveId + "|Eve|zz|extra"},
      {wire::SeekTopic(eveId), "seek|2|" + brunoId + "|Bruno|br"},
  };
  for (const auto& [topic, payload] : spoofs) ASSERT_TRUE(eve->Publish(topic, payload)) << topic;
  ASSERT_TRUE(RunUntil([&] { return alice.TimesLogged("dropped") >= 18; }, 3.0)) << alice.TimesLogged("dropped");
  RunGameSeconds(12.0);  // past any grace a false "gone" could have started

  EXPECT_FALSE(alice.ResultShowing());
  EXPECT_FALSE(bruno.ResultShowing());
  EXPECT_EQ(ModelLayers(*alice.opponentModel()), before);
  EXPECT_EQ(alice.played().opponentName, "Bruno");
  EXPECT_TRUE(alice.Logged("dropped a repeated race message"));
  EXPECT_TRUE(alice.Logged("dropped a race message numbered far ahead"));
  // In a race, a player is out of the lobby: no seek reaches it.
  EXPECT_FALSE(alice.Logged("seek"));
  EXPECT_TRUE(alice.Logged("dropped an offer in another player's name"));
  // Without accounts the game plays, and says once that nothing vouches for senders.
  EXPECT_EQ(alice.TimesLogged("races are not protected"), 1);

  // Bruno's own next messages still count: the race ends as it would have.
  Turn(bruno, *InverseMoveCode(3));
  Solve(bruno);
  ASSERT_TRUE(RunUntil([&] { return alice.ResultShowing(); }));
  EXPECT_TRUE(alice.opponentModel()->SuccessCheck());
  EXPECT_EQ(alice.store().progress().iMultiPlayLoseCount, 1);
  EXPECT_EQ(bruno.store().progress().iMultiPlayWinCount, 1);
}

// Eve's forgeries, each reading exactly as the real one would.
enum class Forgery { Success, FarAheadMove, Gone, Moves };
struct ForgeryCase {
  const char* name;
  Forgery forgery;
};
void PrintTo(const ForgeryCase& c, std::ostream* os) { *os << c.name; }

class GuardedBrokerTest : public SpoofTest, public ::testing::WithParamInterface<ForgeryCase> {
 protected:
  GuardedBrokerTest() : SpoofTest(GuardedAccess({"alice", "bruno", "eve"})) {}
};

TEST_P(GuardedBrokerTest, AThirdAccountCannotPublishAsAPlayer) {
  BrokerSettings eveLogin{"127.0.0.1", broker.port(), false, {}, "eve", AccountPassword("eve")};
  eve = std::make_unique<MqttClient>(eveLogin, "eve", wire::PresenceTopic("eve"), "gone|eve");
  ASSERT_TRUE(RunUntil([&] {
    // Eve may read the races and the presences, as the ACL allows.
    eve->Subscribe(wire::MatchTopic("+", "+"), 1);
    eve->Subscribe(wire::PresenceTopic("+"), 1);
    eve->Publish(wire::PresenceTopic("eve"), "here|eve");
    return Find(wire::PresenceTopic("eve"), "here|eve") != nullptr;
  })) << "Eve never got on the broker";

  NetworkPlayer& alice = Join("Alice", "de_DE.UTF-8", 0, "alice");
  NetworkPlayer& bruno = Join("Bruno", "pt_BR.UTF-8", 0, "bruno");
  StartRace(alice, bruno);
  Turn(bruno, 3);
  // Eve learns the match from Bruno's move.
  ASSERT_TRUE(RunUntil([&] { return Find("/bruno", "move|bruno|") != nullptr; }));
  const std::string brunoTopic = Find("/bruno", "move|bruno|")->topic;
  RunGameSeconds(1.0);
  const Layers before = ModelLayers(*alice.opponentModel());

  std::vector<std::pair<std::string, std::string>> forged;
  switch (GetParam().forgery) {
    case Forgery::Success: forged = {{brunoTopic, "success|bruno|9|0"}}; break;
    case Forgery::FarAheadMove: forged = {{brunoTopic, "move|bruno|999999999|9"}}; break;
    case Forgery::Gone: forged = {{wire::PresenceTopic("alice"), "gone|alice"}}; break;
    case Forgery::Moves:
      for (int sequence = 2; sequence <= 6; ++sequence) {
        forged.emplace_back(brunoTopic, "move|bruno|" + std::to_string(sequence) + "|9");
      }
      break;
  }
  for (const auto& [topic, payload] : forged) ASSERT_TRUE(eve->Publish(topic, payload)) << topic;
  RunGameSeconds(12.0);  // past the grace a forged "gone" would start

  EXPECT_FALSE(alice.ResultShowing());
  EXPECT_FALSE(bruno.ResultShowing());
  EXPECT_EQ(ModelLayers(*alice.opponentModel()), before);
  EXPECT_EQ(alice.TimesLogged("races are not protected"), 0);
  Turn(bruno, *InverseMoveCode(3));
  Solve(bruno);
  ASSERT_TRUE(RunUntil([&] { return alice.ResultShowing() && bruno.ResultShowing(); }));
  EXPECT_EQ(alice.store().progress().iMultiPlayLoseCount, 1);
  EXPECT_EQ(alice.store().progress().iMultiPlayWinCount, 0);
  EXPECT_EQ(bruno.store().progress().iMultiPlayWinCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Forgeries, GuardedBrokerTest,
                         ::testing::Values(ForgeryCase{"SuccessOnTheOpponentsTopic", Forgery::Success},
                                           ForgeryCase{"MoveFarAhead", Forgery::FarAheadMove},
                                           ForgeryCase{"GoneOnThePlayersPresence", Forgery::Gone},
                                           ForgeryCase{"MovesTurningTheMiniature", Forgery::Moves}),
                         ::testing::PrintToStringParamName());

TEST(PlayerAclTest, IsTheOneTheServerGuideGives) {
  std::ifstream guide(std::filesystem::path(BRINDLETON_ASSET_DIR).parent_path() / "docs" / "multiplayer.md");
  std::stringstream text;
  text << guide.rdbuf();
  EXPECT_NE(text.str().find(tools::kPlayerAcl), std::string::npos);
}

}  // namespace
}  // namespace game::testing
