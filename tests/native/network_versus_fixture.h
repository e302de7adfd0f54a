#pragma once
// Two (or more) whole headless games, each with its own desktop native layer,
// racing through a mosquitto of the test's own. Frames alternate between the
// games, with a short real pause for the network; game time runs faster than
// real time unless a test paces it.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "native/desktop_native_layer.h"
#include "platform/headless/headless_game.h"
#include "platform/recording_log.h"
#include "tests/native/desktop_fixture.h"
#include "tests/native/tcp_relay.h"
#include "tools/lib/local_broker.h"
#include "versus/cube_ai_move.h"
#include "versus/multi_result_object.h"

namespace game::testing {

struct NetworkPlayer {
  // With an `account`, the player logs in as it, with the password AccountPassword(account).
  NetworkPlayer(int port, const std::string& name, const std::string& locale, std::uint32_t seed,
                const std::string& account = {});
  ~NetworkPlayer();

  platform::Engine& engine() { return game->engine(); }
  hDataManager& store() { return hDataManager::getInstance(engine()); }
  GameInPlay& played() { return CurrentGame(engine()); }
  // The race scene against a human, once it is there.
  CubeAIMove* opponentModel();
  MultiResultObject* result();
  bool ResultShowing();
  // The versus result's headline and its note ("" while the note is hidden).
  std::string Headline();
  std::string Note();
  // The bar's notice of a lost connection ("" while hidden).
  std::string ConnectionNote();
  // The countdown has run: the race is on.
  bool RaceOn();
  bool Logged(const std::string& part) const;
  int TimesLogged(const std::string& part) const;

  TemporaryFolder data;
  platform::RecordingLog log;
  platform::Settings settings{std::filesystem::path(), log};
  platform::SeededRandom random;
  std::unique_ptr<DesktopNativeLayer> layer;
  std::unique_ptr<platform::headless::HeadlessGame> game;
};

std::string AccountPassword(const std::string& account);
// The accounts, each with its AccountPassword, under the ACL of docs/multiplayer.md.
tools::BrokerAccess GuardedAccess(const std::vector<std::string>& accounts);

class NetworkVersusTest : public ::testing::Test {
 protected:
  explicit NetworkVersusTest(const tools::BrokerAccess& access = {}) : broker(access) {}

  static constexpr double kFrame = 0.025;
  static constexpr std::chrono::milliseconds kQuick{1};
  static constexpr std::chrono::milliseconds kRealTime{25};

  void SetUp() override { ASSERT_TRUE(broker.started()) << broker.error(); }

  NetworkPlayer& Join(const std::string& name, const std::string& locale, int port = 0,
                      const std::string& account = {});
  // Frames on every player until `done`, or false after `wallSeconds` of real time.
  bool RunUntil(const std::function<bool()>& done, double wallSeconds = 10.0, std::chrono::milliseconds pause = kQuick);
  void RunGameSeconds(double seconds, std::chrono::milliseconds pause = kQuick, double frame = kFrame);
  // Both press versus, are paired and stand at the start of the race, shuffled, the countdown over.
  void StartRace(NetworkPlayer& one, NetworkPlayer& two);
  // The player undoes the row's shuffle turn by turn, so it solves.
  void Solve(NetworkPlayer& player);
  void Turn(NetworkPlayer& player, int moveCode);
  // The player's program ends, as closing the window does: the game's end, then
  // the native layer's goodbye. Its data folder stays for Saved.
  void Quit(NetworkPlayer& player);
  // What a player who quit left in its save file.
  static SavedProgress Saved(const NetworkPlayer& player);

  tools::LocalBroker broker;
  std::vector<std::unique_ptr<NetworkPlayer>> players;
  std::vector<std::unique_ptr<NetworkPlayer>> quitters;
};

}  // namespace game::testing
