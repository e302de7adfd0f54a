// When no real opponent can be had the desktop layer offers the AI exactly as
// without a broker, after the same wait, and says why in the log: no broker
// set, a broker that does not answer, nobody else seeking, or only seekers of
// another protocol version.

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <thread>

#include "native/mqtt_client.h"
#include "native/network_versus.h"
#include "native/versus_wire.h"
#include "tests/native/desktop_fixture.h"
#include "tests/native/tcp_relay.h"
#include "tools/lib/local_broker.h"

namespace game::testing {
namespace {

// None leaves the host unset, Closed names a port where nothing listens, and Running starts a real
// broker on this machine.
enum class Broker { None, Closed, Running };
// otherVersionSeeks needs a Running broker, because the second client connects to that broker's
// port.
struct FallbackCase {
  const char* name;
  Broker broker;
  bool otherVersionSeeks;
  const char* reason;
};
void PrintTo(const FallbackCase& c, std::ostream* os) { *os << c.name; }

class NetworkFallbackTest : public DesktopLayerTest, public ::testing::WithParamInterface<FallbackCase> {
 protected:
  // In real time, so the network keeps up with the waits.
  void RunPaced(
      double seconds, const std::function<void()>& eachFrame = [] {}) {
    // The small margin keeps rounding from adding a frame when the time is a whole number of
    // frames.
    for (int frame = 0; frame * kFrame < seconds - 1e-9; ++frame) {
      eachFrame();
      layer->AdvanceTime(kFrame);
      layer->DeliverInbound(sink);
      std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
  }
  bool Logged(const std::string& part) const {
    for (const platform::LogLine& line : log.lines()) {
      if (line.message.find(part) != std::string::npos) return true;
    }
    return false;
  }
};

// Every case must show the waiting notice first, then offer the AI once, and log its own reason.
TEST_P(NetworkFallbackTest, OffersTheAIWithALogLine) {
  const FallbackCase& c = GetParam();
  std::unique_ptr<tools::LocalBroker> broker;
  if (c.broker != Broker::None) settings.SetString(desktop_settings::kBrokerHost, "127.0.0.1");
  if (c.broker == Broker::Closed) settings.SetInt(desktop_settings::kBrokerPort, tools::FreePort());
  if (c.broker == Broker::Running) {
    broker = std::make_unique<tools::LocalBroker>();
    ASSERT_TRUE(broker->started()) << broker->error();
    settings.SetInt(desktop_settings::kBrokerPort, broker->port());
  }
  // Declared after the broker, so it is destroyed first and can still close its connection to a
  // running broker.
  std::unique_ptr<MqttClient> other;
  if (c.otherVersionSeeks) {
    const std::string id = std::string(versus_wire::kIdLength, 'f');  // above any id: it would be the guest
    other = std::make_unique<MqttClient>(BrokerSettings{"127.0.0.1", broker->port(), false, {}, {}, {}}, id,
                                         versus_wire::PresenceTopic(id), "gone|" + id);
  }
  platform::Paths paths;
  paths.dataDir = data.path();
  // Built by hand instead of through Make() to pass the short waits, and only now, when the broker
  // settings are in place.
  layer = std::make_unique<DesktopNativeLayer>(
      settings, paths, random, log, LocaleEnvironment{"", "", "en_US.UTF-8"}, [](const std::vector<std::string>&) {},
      VersusTiming{3.0, 4.0});
  // Gives the connections time to come up. The call after it empties the list, so that messages
  // from the start do not mix with the answers to the request.
  RunPaced(0.5);
  Received();
  layer->GetCSMessage(std::to_string(MSG_MULTIGAME) + "|0|0");
  // Sends two seeks that must not lead to a match: one of version 3, and one of version 2 that
  // names a different player than its topic does. Repeating them each frame makes sure some arrive
  // while the game is seeking.
  const auto otherSeeks = [&] {
    if (other) {
      const std::string id(versus_wire::kIdLength, 'f');
      other->Publish(versus_wire::SeekTopic(id), "seek|3|" + id + "|New|de");
      other->Publish(versus_wire::SeekTopic(id), "seek|2|" + std::string(versus_wire::kIdLength, 'e') + "|Forged|de");
    }
  };
  RunPaced(2.5, otherSeeks);
  EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kBridge, methods::kMultiWatingShow)}));
  // Without a usable broker the offer comes between 2.5 and 3.25 s after the request; with a
  // running one it may take until 4.5 s.
  RunPaced(c.broker == Broker::Running ? 2.0 : 0.75, otherSeeks);
  EXPECT_EQ(Received(), (std::vector<std::string>{Delivered(objects::kBridge, methods::kMatchingFailAIStart)}));
  EXPECT_TRUE(Logged(c.reason)) << c.reason;
  if (c.otherVersionSeeks) {
    EXPECT_TRUE(Logged("dropped a seek of protocol version 3"));
    EXPECT_TRUE(Logged("dropped a seek in another player's name"));
  }
}

// The last two cases expect the same reason, because seekers that were dropped do not count as
// opponents.
INSTANTIATE_TEST_SUITE_P(
    Cases, NetworkFallbackTest,
    ::testing::Values(FallbackCase{"NoBrokerSet", Broker::None, false, "no versus broker set"},
                      FallbackCase{"BrokerDoesNotAnswer", Broker::Closed, false, "the broker does not answer"},
                      FallbackCase{"NobodyElseSeeks", Broker::Running, false, "no opponent came"},
                      FallbackCase{"OnlyAnotherVersionSeeks", Broker::Running, true, "no opponent came"}),
    ::testing::PrintToStringParamName());

// TLS with a certificate file that does not exist, on a port where nothing listens, leads the
// layer through its failure messages, where connection settings could most easily slip into the
// log.
TEST(BrokerPasswordTest, IsNeverLogged) {
  platform::RecordingLog log;
  platform::Settings settings{std::filesystem::path(), log};
  settings.SetString(desktop_settings::kBrokerHost, "127.0.0.1");
  settings.SetInt(desktop_settings::kBrokerPort, tools::FreePort());
  settings.SetString(desktop_settings::kBrokerUsername, "mila");
  settings.SetString(desktop_settings::kBrokerPassword, "s3cret-Pa55");
  settings.SetInt(desktop_settings::kBrokerTls, 1);
  settings.SetString(desktop_settings::kBrokerCaFile, "/nonexistent/ca.pem");
  platform::SeededRandom random{1};
  RecordingSink sink;
  {
    // The layer lives in its own block, so anything it logs while shutting down is checked as
    // well.
    DesktopNativeLayer layer(settings, {}, random, log, LocaleEnvironment{}, [](const std::vector<std::string>&) {});
    layer.GetCSMessage(std::to_string(MSG_MULTIGAME) + "|0|0");
    // 200 frames of 0.025 s make 5 s of game time.
    for (int frame = 0; frame < 200; ++frame) {
      layer.AdvanceTime(0.025);
      layer.DeliverInbound(sink);
    }
  }
  // With an empty log the loop below would pass without checking anything.
  ASSERT_FALSE(log.lines().empty());
  // Looks for the beginning of the password only, so a shortened one is found too.
  for (const platform::LogLine& line : log.lines()) EXPECT_EQ(line.message.find("s3cret"), std::string::npos);
}

}  // namespace
}  // namespace game::testing
