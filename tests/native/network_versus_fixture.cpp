/*
 * Runs several headless games in one process against one broker, stepping them in turn on the
 * test's thread, a frame each, so that messages pass between them while a test waits. Join adds a
 * player, StartRace brings two of them into a running race, and Turn and Solve then act on a
 * player's cube; they need the rig and the row that StartRace leaves in place. Waiting on a
 * condition is bounded by wall time, while RunGameSeconds counts game time.
 */
#include "tests/native/network_versus_fixture.h"

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <thread>

#include "core/cube_rig.h"
#include "core/move_code.h"
#include "core/shuffle_string.h"
#include "platform/shown.h"
#include "platform/ui.h"
#include "play/game_manager.h"
#include "scenes/play_launcher.h"

namespace game::testing {

// Both the broker's account list and the player's settings take the password from here, so the two
// sides agree.
std::string AccountPassword(const std::string& account) { return account + "-Pa55"; }

tools::BrokerAccess GuardedAccess(const std::vector<std::string>& accounts) {
  tools::BrokerAccess access;
  for (const std::string& account : accounts) access.accounts.push_back({account, AccountPassword(account)});
  access.acl = tools::kPlayerAcl;
  return access;
}

NetworkPlayer::NetworkPlayer(int port, const std::string& name, const std::string& locale, std::uint32_t seed,
                             const std::string& account)
    : random(seed) {
  settings.SetString(desktop_settings::kBrokerHost, "127.0.0.1");
  // With no account, the login settings stay unset.
  if (!account.empty()) {
    settings.SetString(desktop_settings::kBrokerUsername, account);
    settings.SetString(desktop_settings::kBrokerPassword, AccountPassword(account));
  }
  settings.SetInt(desktop_settings::kBrokerPort, port);
  settings.SetString(desktop_settings::kPlayerName, name);
  platform::Paths paths;
  paths.dataDir = data.path();
  layer = std::make_unique<DesktopNativeLayer>(settings, paths, random, log, LocaleEnvironment{"", "", locale},
                                               [](const std::vector<std::string>&) {});
  game = std::make_unique<platform::headless::HeadlessGame>(data.path(), seed, layer.get(), &log);
}

// The log is printed only when the test has failed. The game goes before the layer because it was
// given a raw pointer to it; after Quit both are already null and the resets do nothing.
NetworkPlayer::~NetworkPlayer() {
  if (::testing::Test::HasFailure()) {
    for (const platform::LogLine& line : log.lines()) std::printf("%s\n", platform::FormatLogLine(line).c_str());
  }
  game.reset();
  layer.reset();
}

// Null outside a race against another person, so a wait can poll it from the lobby on.
CubeAIMove* NetworkPlayer::opponentModel() {
  if (played().style != eGameStyle_Multi || played().againstAI) return nullptr;
  return engine().FindObjectOfType<CubeAIMove>();
}

MultiResultObject* NetworkPlayer::result() { return engine().FindObjectOfType<MultiResultObject>(); }

bool NetworkPlayer::ResultShowing() { return Showing(engine().FindIncludingInactive("Result_Multi")); }

namespace {

std::string ShownText(const platform::GameObject* object) {
  if (!Showing(object)) return "";
  const auto* label = object->GetComponent<platform::Label>();
  return label != nullptr ? label->text() : "";
}

}  // namespace

std::string NetworkPlayer::Headline() { return ShownText(engine().FindIncludingInactive("WinLoseText")); }
std::string NetworkPlayer::Note() { return ShownText(engine().FindIncludingInactive("ResultNote")); }
std::string NetworkPlayer::ConnectionNote() { return ShownText(engine().FindIncludingInactive("ConnectionNote")); }

// The countdown is looked up among inactive objects too, since a finished one is inactive. If
// there is none at all, the race does not count as on.
bool NetworkPlayer::RaceOn() {
  const platform::GameObject* countdown = engine().FindIncludingInactive("MultiStartCount");
  return opponentModel() != nullptr && countdown != nullptr && !countdown->activeSelf();
}

int NetworkPlayer::TimesLogged(const std::string& part) const {
  const std::vector<platform::LogLine>& lines = log.lines();
  return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&part](const platform::LogLine& line) {
    return line.message.find(part) != std::string::npos;
  }));
}

bool NetworkPlayer::Logged(const std::string& part) const { return TimesLogged(part) > 0; }

// Port 0 stands for the fixture's own broker; a relay's port goes here instead. The returned
// reference outlives later joins, because the vector holds pointers.
NetworkPlayer& NetworkVersusTest::Join(const std::string& name, const std::string& locale, int port,
                                       const std::string& account) {
  players.push_back(std::make_unique<NetworkPlayer>(port == 0 ? broker.port() : port, name, locale,
                                                    static_cast<std::uint32_t>(players.size() + 1), account));
  return *players.back();
}

// The condition is tested before the deadline, so one already true runs no frame and one met by
// the last frame still counts.
bool NetworkVersusTest::RunUntil(const std::function<bool()>& done, double wallSeconds,
                                 std::chrono::milliseconds pause) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    for (const auto& player : players) player->game->RunFrames(1, kFrame);
    std::this_thread::sleep_for(pause);
  }
  return true;
}

void NetworkVersusTest::RunGameSeconds(double seconds, std::chrono::milliseconds pause, double frame) {
  // Multiplying avoids the drift of a running sum, and the small margin stops a product rounded
  // just below the end from adding a frame: 305 s at 0.1 s gives steps 0 to 3049.
  for (int step = 0; step * frame < seconds - 1e-9; ++step) {
    for (const auto& player : players) player->game->RunFrames(1, frame);
    std::this_thread::sleep_for(pause);
  }
}

namespace {

CubeRig& Rig(NetworkPlayer& player) { return *player.engine().FindObjectOfType<GameManager>()->rig; }

bool AtRest(NetworkPlayer& player) {
  const CubeRig& rig = Rig(player);
  return !rig.isTurning && !rig.isShuffling;
}

// Each read overwrites the field, so the fifth comma-separated one remains.
std::vector<int> RowShuffle(NetworkPlayer& player) {
  std::stringstream row(player.store().GetMultiData(player.played().versusRow));
  std::string field;
  for (int index = 0; index <= 4; ++index) std::getline(row, field, ',');
  return ParseShuffleString(field, ShufflePieces::FromSecond);
}

}  // namespace

void NetworkVersusTest::StartRace(NetworkPlayer& one, NetworkPlayer& two) {
  PlayChoice versus;
  versus.kind = PlayChoice::Kind::Versus;
  LaunchGame(one.engine(), versus);
  LaunchGame(two.engine(), versus);
  // In real time: the waits for the broker and for an opponent are in game time.
  ASSERT_TRUE(
      RunUntil([&] { return one.opponentModel() != nullptr && two.opponentModel() != nullptr; }, 10.0, kRealTime))
      << "the two were never paired";
  // A cube whose shuffle has not begun also counts as at rest, so without this the next wait could
  // pass too early.
  RunGameSeconds(1.0);  // the set-up's wait before the shuffle
  ASSERT_TRUE(RunUntil([&] { return AtRest(one) && AtRest(two); })) << "the shuffles never ended";
  ASSERT_TRUE(RunUntil([&] { return one.RaceOn() && two.RaceOn(); })) << "the countdowns never ran";
}

// Starts the turn on the rig directly, not through a key, and returns once it has ended, so calls
// can follow one another.
void NetworkVersusTest::Turn(NetworkPlayer& player, int moveCode) {
  Rig(player).StartTurn(*DecodeMoveCode(moveCode), false);
  ASSERT_TRUE(RunUntil([&] { return AtRest(player); }));
}

// Undoes the row's shuffle backwards: a, b, c is answered by the inverses of c, b, a. The cube
// must stand as shuffled, so undo any extra Turn first.
void NetworkVersusTest::Solve(NetworkPlayer& player) {
  std::vector<int> shuffle = RowShuffle(player);
  std::reverse(shuffle.begin(), shuffle.end());
  for (const int code : shuffle) Turn(player, *InverseMoveCode(code));
}

// The player must still be among the players. It moves to the quitters because the run loops use
// every listed player's game, which is now null; the object itself stays put, so the caller's
// reference still works for Saved.
void NetworkVersusTest::Quit(NetworkPlayer& player) {
  player.engine().ApplicationQuit();
  player.game.reset();
  player.layer.reset();
  const auto held = std::find_if(players.begin(), players.end(),
                                 [&player](const std::unique_ptr<NetworkPlayer>& one) { return one.get() == &player; });
  quitters.push_back(std::move(*held));
  players.erase(held);
}

// Opens a second game on the player's data directory, so the result is what was stored there, not
// what the first game held in memory.
SavedProgress NetworkVersusTest::Saved(const NetworkPlayer& player) {
  platform::headless::HeadlessGame reopened(player.data.path());
  hDataManager& store = hDataManager::getInstance(reopened.engine());
  store.LoadData();
  return store.progress();
}

}  // namespace game::testing
