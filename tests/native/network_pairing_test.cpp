// Pairing under concurrency, one side the game's NetworkVersus, the other
// scripted clients on a real broker: a side busy with one pairing declines any
// other at once, a side that gives a pairing up tells the other, and a confirm
// or accept for a pairing given up is refused, never taken as a match.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "bridge/native_protocol.h"
#include "native/mqtt_client.h"
#include "native/network_versus.h"
#include "native/versus_wire.h"
#include "platform/random.h"
#include "platform/recording_log.h"
#include "tools/lib/local_broker.h"

namespace game::testing {
namespace {

namespace wire = versus_wire;
namespace methods = native_methods;

// Identifiers in a known order: the lower hosts when two offer at once.
const std::string kLow(32, '1');
const std::string kMine(32, '5');
const std::string kHigh(32, '9');
const std::string kMatch(32, 'c');

// A client that speaks the wire by hand and keeps what reached its inbox.
struct Scripted {
  Scripted(int port, std::string playerId) : id(std::move(playerId)) {
    client = std::make_unique<MqttClient>(BrokerSettings{"127.0.0.1", port, false, {}, {}, {}}, id,
                                          wire::PresenceTopic(id), "gone|" + id);
  }
  void Take() {
    std::vector<MqttEvent> fresh;
    client->TakeEvents(fresh);
    for (MqttEvent& event : fresh) {
      if (event.kind == MqttEvent::Kind::Connected) client->Subscribe(wire::InboxFilter(id), 1);
      if (event.kind == MqttEvent::Kind::Message) inbox.push_back(event.payload);
    }
  }
  bool Heard(const std::string& start) const {
    for (const std::string& text : inbox) {
      if (text.rfind(start, 0) == 0) return true;
    }
    return false;
  }
  void To(const std::string& recipient, const std::string& payload) {
    client->Publish(wire::InboxTopic(recipient, id), payload);
  }
  std::string id;
  std::unique_ptr<MqttClient> client;
  std::vector<std::string> inbox;
};

class PairingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(broker.started()) << broker.error();
    me = std::make_unique<NetworkVersus>(BrokerSettings{"127.0.0.1", broker.port(), false, {}, {}, {}},
                                         wire::Player{kMine, "Mila", "de"}, random, log,
                                         [this](const char*, const char* method, const std::string& text) {
                                           told.push_back({method, text});
                                         });
    low = std::make_unique<Scripted>(broker.port(), kLow);
    high = std::make_unique<Scripted>(broker.port(), kHigh);
    // Everyone connected, and the scripted ones listening to their inboxes.
    ASSERT_TRUE(RunUntil([&] {
      low->To(kLow, "ping");
      high->To(kHigh, "ping");
      return low->Heard("ping") && high->Heard("ping");
    }));
    RunFor(0.2);
    me->Seek();
  }
  bool RunUntil(const std::function<bool()>& done, double seconds = 5.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
    }
    return true;
  }
  void RunFor(double seconds) {
    for (int step = 0; step * 0.01 < seconds; ++step) Step();
  }
  void Step() {
    me->Advance(0.01);
    low->Take();
    high->Take();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  bool Told(const char* method) const {
    return std::any_of(told.begin(), told.end(), [method](const Message& message) { return message.method == method; });
  }
  long TimesTold(const char* method, const std::string& text) const {
    return std::count(told.begin(), told.end(), Message{method, text});
  }
  // The scripted player seeks, and the game (the lobby's only member) offers to it.
  void OfferedTo(Scripted& guest) {
    ASSERT_TRUE(RunUntil([&] {
      guest.client->Publish(wire::SeekTopic(guest.id), wire::FormatSeek({guest.id, "Guest", "fr"}));
      RunFor(0.05);
      return guest.Heard("offer|");
    }));
  }
  std::string OfferedMatch(const Scripted& guest) const {
    for (const std::string& text : guest.inbox) {
      if (auto offer = wire::ReadOffer(text)) return offer->matchId;
    }
    return {};
  }

  tools::LocalBroker broker;
  platform::RecordingLog log;
  platform::SeededRandom random{7};
  std::unique_ptr<NetworkVersus> me;
  std::unique_ptr<Scripted> low, high;
  struct Message {
    std::string method;
    std::string text;
    bool operator==(const Message&) const = default;
  };
  std::vector<Message> told;
};

TEST_F(PairingTest, AHostWhoseGuestGivesUpSeeksAgainAtOnce) {
  OfferedTo(*high);
  const std::string match = OfferedMatch(*high);
  high->To(kMine, wire::FormatAccept({kHigh, match}));
  high->To(kMine, wire::FormatDecline({kHigh, match}));
  RunFor(0.5);
  // The accept came first: matched, then told the other gave it up before the race.
  EXPECT_TRUE(Told(methods::kMultiPlayStart));
  EXPECT_TRUE(Told(methods::kNativeOppExit));
  // A guest that declines before accepting frees the host in well under the 2 s lapse.
  told.clear();
  high->inbox.clear();
  me->Seek();
  OfferedTo(*high);
  high->To(kMine, wire::FormatDecline({kHigh, OfferedMatch(*high)}));
  high->inbox.clear();
  ASSERT_TRUE(RunUntil(
      [&] {
        high->client->Publish(wire::SeekTopic(kHigh), wire::FormatSeek({kHigh, "Guest", "fr"}));
        RunFor(0.05);
        return high->Heard("offer|");
      },
      1.0));
  EXPECT_FALSE(Told(methods::kMultiPlayStart));
}

TEST_F(PairingTest, ABusySideDeclinesAHigherOfferAndYieldsToALowerOne) {
  OfferedTo(*high);
  const std::string highMatch = OfferedMatch(*high);
  // From a higher identifier while offering: declined at once.
  high->To(kMine, wire::FormatOffer({{kHigh, "High", "fr"}, kMatch, 5}));
  ASSERT_TRUE(RunUntil([&] { return high->Heard("decline|2|" + kMine + "|" + kMatch); }));
  // From a lower one: this side withdraws its own offer (the guest is told) and joins.
  low->To(kMine, wire::FormatOffer({{kLow, "Low", "it"}, kMatch, 5}));
  ASSERT_TRUE(RunUntil([&] {
    return high->Heard("decline|2|" + kMine + "|" + highMatch) && low->Heard("accept|2|" + kMine + "|" + kMatch);
  }));
  // The withdrawn guest's late accept is refused, not taken.
  high->To(kMine, wire::FormatAccept({kHigh, highMatch}));
  RunFor(0.3);
  EXPECT_FALSE(Told(methods::kMultiPlayStart));
  low->To(kMine, wire::FormatConfirm({kLow, kMatch}));
  ASSERT_TRUE(RunUntil([&] { return Told(methods::kMultiPlayStart); }));
}

TEST_F(PairingTest, AConfirmAfterTheGuestLeftIsRefused) {
  low->To(kMine, wire::FormatOffer({{kLow, "Low", "it"}, kMatch, 5}));
  ASSERT_TRUE(RunUntil([&] { return low->Heard("accept|"); }));
  me->Cancel();
  ASSERT_TRUE(RunUntil([&] { return low->Heard("decline|2|" + kMine + "|" + kMatch); }));
  low->inbox.clear();
  low->To(kMine, wire::FormatConfirm({kLow, kMatch}));
  // Refused again, so a host that confirmed in the meantime leaves the pairing too.
  ASSERT_TRUE(RunUntil([&] { return low->Heard("decline|2|" + kMine + "|" + kMatch); }));
  EXPECT_FALSE(Told(methods::kMultiPlayStart));
}

struct NewestCase {
  const char* name;
  int aheadOfMine;  // the newest version the broker tells of, against this game's
  bool tooOld;
};
void PrintTo(const NewestCase& c, std::ostream* os) { *os << c.name; }

class NewestVersionTest : public PairingTest, public ::testing::WithParamInterface<NewestCase> {};

// Heard while seeking, and already known at the next seek: a game too old is
// told once each time, with the reason the player sees, and never seeks.
TEST_P(NewestVersionTest, OnlyAGameTooOldIsToldToUpdateOncePerMatchmakingAndRacesTheAI) {
  const NewestCase& c = GetParam();
  low->client->Publish(wire::kNewestTopic, "newest|" + std::to_string(wire::kProtocolVersion + c.aheadOfMine));
  RunFor(0.3);
  const long expected = c.tooOld ? 1 : 0;
  EXPECT_EQ(TimesTold(methods::kMatchingFailAIStart, methods::kNewerVersionOut), expected);
  EXPECT_FALSE(TimesTold(methods::kMatchingFailAIStart, {}));
  me->Seek();
  RunFor(0.3);
  EXPECT_EQ(TimesTold(methods::kMatchingFailAIStart, methods::kNewerVersionOut), 2 * expected);
  // Out of the lobby when too old: a seek reaches it no more.
  high->client->Publish(wire::SeekTopic(kHigh), wire::FormatSeek({kHigh, "Guest", "fr"}));
  RunFor(0.3);
  EXPECT_EQ(high->Heard("offer|"), !c.tooOld);
  EXPECT_EQ(std::count_if(
                log.lines().begin(), log.lines().end(),
                [](const platform::LogLine& line) { return line.message.find("please update") != std::string::npos; }),
            c.tooOld ? 3 : 0);  // when told, and at each fall-back
}

INSTANTIATE_TEST_SUITE_P(Cases, NewestVersionTest,
                         ::testing::Values(NewestCase{"Newer", 1, true}, NewestCase{"Equal", 0, false},
                                           NewestCase{"Older", -1, false}),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace game::testing
