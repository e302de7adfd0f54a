#include "tools/lib/lobby_bots.h"

#include <memory>
#include <optional>
#include <string_view>
#include <thread>

#include "bridge/native_protocol.h"
#include "native/network_versus.h"
#include "platform/random.h"

namespace tools {
namespace {

namespace methods = game::native_methods;
using Clock = std::chrono::steady_clock;

// Thousands of bots' dropped-message lines would drown the report.
class SilentLog : public platform::Log {
 protected:
  void Write(const platform::LogLine& /*line*/) override {}
};

struct Bot {
  BotOutcome outcome;
  Clock::time_point seekAt;
  std::unique_ptr<game::NetworkVersus> versus;
};

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

void Hear(Bot& bot, std::string_view method, const std::string& text) {
  if (method == methods::kOppName) bot.outcome.opponent = text;
  if (method == methods::kOppNation) bot.outcome.role = text.starts_with("0|") ? 0 : 1;
  if (method == methods::kMultiPlayStart && bot.outcome.starts++ == 0) bot.outcome.pairedSeconds = Since(bot.seekAt);
  if (method == methods::kMatchingFailAIStart) bot.outcome.aiSeconds = Since(bot.seekAt);
}

}  // namespace

void RunBots(const BotRun& run, const std::function<void(const std::vector<BotOutcome>&)>& report) {
  SilentLog log;
  platform::SeededRandom random(static_cast<std::uint32_t>(run.first + 1));
  game::BrokerSettings broker;
  broker.host = "127.0.0.1";
  broker.port = run.port;
  game::VersusTiming timing;
  timing.seekSeconds = run.seekSeconds;
  std::vector<Bot> bots(static_cast<std::size_t>(run.count));
  for (std::size_t index = 0; index < bots.size(); ++index) {
    Bot& bot = bots[index];
    bot.outcome.name = "b" + std::to_string(run.first + static_cast<int>(index));
    bot.versus = std::make_unique<game::NetworkVersus>(
        broker, game::versus_wire::Player{game::NewVersusId(), bot.outcome.name, "zz"}, random, log,
        [&bot](const char* /*object*/, const char* method, const std::string& text) { Hear(bot, method, text); },
        timing);
  }
  const Clock::time_point until =
      run.seekAt + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(run.seekSeconds + 5.0));
  bool seeking = false;
  std::optional<Clock::time_point> doneAt;
  Clock::time_point last = Clock::now();
  while (Clock::now() < until) {
    const Clock::time_point now = Clock::now();
    const double seconds = std::chrono::duration<double>(now - last).count();
    last = now;
    if (!seeking && now >= run.seekAt) {
      for (Bot& bot : bots) {
        bot.seekAt = now;
        bot.versus->Seek();
      }
      seeking = true;
    }
    bool done = seeking;
    for (Bot& bot : bots) {
      if (Clock::now() > until) break;  // a flood makes one pass long
      bot.versus->Advance(seconds);
      done = done && (bot.outcome.starts > 0 || bot.outcome.aiSeconds >= 0.0);
    }
    // A second of listening after the last outcome, for a pairing that would come twice.
    if (done && !doneAt) doneAt = now;
    if (doneAt && now - *doneAt > std::chrono::seconds(1)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::vector<BotOutcome> outcomes;
  outcomes.reserve(bots.size());
  for (Bot& bot : bots) outcomes.push_back(bot.outcome);
  report(outcomes);
}

}  // namespace tools
