// The delay from one game's turn to the other game's miniature turn through a
// local mosquitto: two headless games, each with its own desktop native layer,
// paired on the broker; one turns 1,000 times, one turn at a time, and each
// delay runs from its move leaving the first game's native layer to the
// miniature's turn reaching the second game. Frames run as fast as they can,
// so a window's frame (25 ms at 40 frames a second) comes on top.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "bridge/native_protocol.h"
#include "core/cube_rig.h"
#include "core/move_code.h"
#include "data/game_in_play.h"
#include "data/run_values.h"
#include "native/desktop_native_layer.h"
#include "platform/headless/headless_game.h"
#include "play/game_manager.h"
#include "scenes/play_launcher.h"
#include "tools/lib/local_broker.h"
#include "versus/cube_ai_move.h"

namespace {

using Clock = std::chrono::steady_clock;

// Stamps this game's outbound turns and the opponent turns handed to it.
class StampingLayer : public platform::NativeLayer, private platform::InboundSink {
 public:
  explicit StampingLayer(game::DesktopNativeLayer& inner) : inner_(inner) {}
  void GetCSMessage(const std::string& text) override {
    if (text.rfind(std::to_string(game::MSG_MOVECUBE) + "|", 0) == 0) sent.push_back(Clock::now());
    inner_.GetCSMessage(text);
  }
  void mySavedGameSave(const std::string& text) override { inner_.mySavedGameSave(text); }
  std::string getDeviceUuid() override { return inner_.getDeviceUuid(); }
  std::string GetNetworkCountryIso() override { return inner_.GetNetworkCountryIso(); }
  void DeliverInbound(platform::InboundSink& sink) override {
    sink_ = &sink;
    inner_.DeliverInbound(*this);
  }
  void AdvanceTime(double realSeconds) override { inner_.AdvanceTime(realSeconds); }

  std::vector<Clock::time_point> sent;
  std::vector<Clock::time_point> received;

 private:
  bool SendMessage(const std::string& objectName, const std::string& method, const std::string& text) override {
    const bool taken = sink_->SendMessage(objectName, method, text);
    if (taken && method == game::native_methods::kOppMoveCube) received.push_back(Clock::now());
    return taken;
  }
  game::DesktopNativeLayer& inner_;
  platform::InboundSink* sink_ = nullptr;
};

struct Player {
  Player(int port, const char* name, std::uint32_t seed) : random(seed) {
    settings.SetString(game::desktop_settings::kBrokerHost, "127.0.0.1");
    settings.SetInt(game::desktop_settings::kBrokerPort, port);
    settings.SetString(game::desktop_settings::kPlayerName, name);
    layer = std::make_unique<game::DesktopNativeLayer>(
        settings, platform::Paths{}, random, log, game::LocaleEnvironment{}, [](const std::vector<std::string>&) {});
    stamps = std::make_unique<StampingLayer>(*layer);
    game = std::make_unique<platform::headless::HeadlessGame>(std::filesystem::path{}, seed, stamps.get(), &log);
  }
  ~Player() {
    game.reset();
    stamps.reset();
    layer.reset();
  }
  bool Racing() {
    const game::GameInPlay& played = game::CurrentGame(game->engine());
    return played.style == game::eGameStyle_Multi && !played.againstAI &&
           game->engine().FindObjectOfType<game::CubeAIMove>() != nullptr;
  }
  game::CubeRig& Rig() { return *game->engine().FindObjectOfType<game::GameManager>()->rig; }

  platform::RecordingLog log;
  platform::Settings settings{std::filesystem::path(), log};
  platform::SeededRandom random;
  std::unique_ptr<game::DesktopNativeLayer> layer;
  std::unique_ptr<StampingLayer> stamps;
  std::unique_ptr<platform::headless::HeadlessGame> game;
};

constexpr int kMoves = 1000;
constexpr double kFrame = 0.025;

void Frames(Player& one, Player& two, std::chrono::milliseconds pause) {
  one.game->RunFrames(1, kFrame);
  two.game->RunFrames(1, kFrame);
  std::this_thread::sleep_for(pause);
}

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

void BM_VersusTurnToMiniature(benchmark::State& state) {
  tools::LocalBroker broker;
  if (!broker.started()) return state.SkipWithError(broker.error().c_str());
  Player one(broker.port(), "One", 1);
  Player two(broker.port(), "Two", 2);
  game::PlayChoice versus;
  versus.kind = game::PlayChoice::Kind::Versus;
  game::LaunchGame(one.game->engine(), versus);
  game::LaunchGame(two.game->engine(), versus);
  // Pairing waits in game time: frames at their real pace until the race stands, shuffled.
  for (int frame = 0; frame < 600 && !(one.Racing() && two.Racing()); ++frame) {
    Frames(one, two, std::chrono::milliseconds(25));
  }
  if (!one.Racing() || !two.Racing()) return state.SkipWithError("the two games were never paired");
  for (int frame = 0; frame < 200; ++frame) Frames(one, two, std::chrono::milliseconds(0));

  std::vector<double> delays;
  delays.reserve(kMoves);
  for (auto _ : state) {
    for (int move = 0; move < kMoves; ++move) {
      // The middle layer there and back: never a solve.
      one.Rig().StartTurn(*game::DecodeMoveCode(move % 2 == 0 ? 2 : 11), false);
      const std::size_t target = two.stamps->received.size() + 1;
      for (int frame = 0; frame < 4000 && two.stamps->received.size() < target; ++frame) {
        Frames(one, two, std::chrono::milliseconds(0));
      }
      while (one.Rig().isTurning) Frames(one, two, std::chrono::milliseconds(0));
      if (two.stamps->received.size() < target || one.stamps->sent.size() < target) {
        return state.SkipWithError("a turn never reached the other game");
      }
      delays.push_back(Milliseconds(two.stamps->received.back() - one.stamps->sent.back()));
    }
  }
  std::sort(delays.begin(), delays.end());
  state.counters["median_ms"] = delays[delays.size() / 2];
  state.counters["p99_ms"] = delays[delays.size() * 99 / 100];
  state.counters["max_ms"] = delays.back();
}
BENCHMARK(BM_VersusTurnToMiniature)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
