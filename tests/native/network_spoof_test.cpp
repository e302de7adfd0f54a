// A third client on the broker that listens to everything and then publishes
// malformed, misaddressed, replayed and wrongly signed messages at a running
// race: the race does not notice, and then ends as it would have.

#include <gtest/gtest.h>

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
Layers ModelLayers(const CubeAIMove& model) {
  Layers layers;
  for (const CubeData& cubie : model.oppCubes) layers.emplace_back(cubie.lineX, cubie.lineY, cubie.lineZ);
  return layers;
}

class SpoofTest : public NetworkVersusTest {
 protected:
  // Everything the listener heard so far, kept.
  const std::vector<MqttEvent>& Heard() {
    std::vector<MqttEvent> fresh;
    eve->TakeEvents(fresh);
    heard.insert(heard.end(), fresh.begin(), fresh.end());
    return heard;
  }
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
  // The listener learnt the match from the offer, and who plays it.
  const MqttEvent* offerEvent = Find("brindleton/player/", "offer|");
  ASSERT_NE(offerEvent, nullptr);
  const wire::Offer offer = *wire::ReadOffer(offerEvent->payload);
  const std::string guestId = offerEvent->topic.substr(offerEvent->topic.rfind('/') + 1);
  const bool aliceHosts = alice.played().playsFirst;
  const std::string aliceId = aliceHosts ? offer.host.id : guestId;
  const std::string brunoId = aliceHosts ? guestId : offer.host.id;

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
      {brunoTopic, "retry|" + brunoId + "|900|5"},
      {brunoTopic, "EXIT|" + brunoId + "|900|0"},
      {brunoTopic, "exit|" + brunoId.substr(1) + "|900|0"},
      {brunoTopic, std::string("exit|") + brunoId + "|900|0" + std::string(300, ' ')},
      {brunoTopic, std::string("move\0|", 6) + brunoId + "|900|3"},
      {brunoTopic, ""},
      {wire::MatchTopic(offer.matchId, eveId), "success|" + eveId + "|1|0"},
      {wire::MatchTopic(otherMatch, brunoId), "exit|" + brunoId + "|900|0"},
      {wire::PresenceTopic(brunoId), "gone|" + aliceId},
      {wire::PresenceTopic(brunoId), "gone"},
      {wire::InboxTopic(aliceId), "confirm|1|" + eveId + "|" + offer.matchId},
      {wire::InboxTopic(aliceId), "offer|1|" + std::string(32, '0') + "|Eve|zz|" + otherMatch + "|5"},
      {wire::kLobbyTopic, "seek|2|" + eveId + "|Eve|zz"},
      {wire::kLobbyTopic, "seek|1|" + eveId + "|Eve|zz|extra"},
  };
  for (const auto& [topic, payload] : spoofs) ASSERT_TRUE(eve->Publish(topic, payload)) << topic;
  ASSERT_TRUE(RunUntil([&] { return alice.TimesLogged("dropped") >= 14; }, 3.0)) << alice.TimesLogged("dropped");
  RunGameSeconds(12.0);  // past any grace a false "gone" could have started

  EXPECT_FALSE(alice.ResultShowing());
  EXPECT_FALSE(bruno.ResultShowing());
  EXPECT_EQ(ModelLayers(*alice.opponentModel()), before);
  EXPECT_EQ(alice.played().opponentName, "Bruno");
  EXPECT_TRUE(alice.Logged("dropped a repeated race message"));
  EXPECT_TRUE(alice.Logged("dropped a seek of protocol version 2"));

  // Bruno's own next messages still count: the race ends as it would have.
  Turn(bruno, *InverseMoveCode(3));
  Solve(bruno);
  ASSERT_TRUE(RunUntil([&] { return alice.ResultShowing(); }));
  EXPECT_TRUE(alice.opponentModel()->SuccessCheck());
  EXPECT_EQ(alice.store().progress().iMultiPlayLoseCount, 1);
  EXPECT_EQ(bruno.store().progress().iMultiPlayWinCount, 1);
}

}  // namespace
}  // namespace game::testing
