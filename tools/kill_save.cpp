// The kill test: a child process starts the data store on a data folder and
// saves in a loop, each save one more gold; it is killed (SIGKILL) at a random
// moment, and the save file left behind must be whole and be either the last
// save the child finished or the one it was writing. The next child starts
// from that file, so every start also reads what a kill left.
//
//   kill_save [--count N] [--seed N] [--data-dir DIR]   (default 1000 kills, a fresh folder)
//
// Prints the kills, how many left the save being written, and the temporary
// files found beside the save; exits 1 on the first torn or wrong file.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <random>
#include <string>
#include <string_view>
#include <thread>

#include "data/h_data_manager.h"
#include "platform/files.h"
#include "platform/headless/headless_game.h"
#include "scenes/store_and_bridge.h"
#include "tests/data/store_access.h"

namespace {

constexpr const char* kSaveName = "basicData.xml";
// Long enough for several saves, so kills land before, inside and between writes.
constexpr int kMaxKillDelayMicroseconds = 20000;

struct Options {
  int count = 1000;
  std::uint32_t seed = 1;
  std::filesystem::path dataDir;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view flag = argv[i];
    if (flag == "--count") {
      options.count = std::atoi(argv[i + 1]);
    } else if (flag == "--seed") {
      options.seed = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
    } else if (flag == "--data-dir") {
      options.dataDir = argv[i + 1];
    } else {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0 || options.count < 1) return std::nullopt;
  return options;
}

void Report(int pipe, int gold) {
  if (::write(pipe, &gold, sizeof gold) != static_cast<ssize_t>(sizeof gold)) std::_Exit(3);
}

// The child: reports the gold it started with, then each gold it saved.
[[noreturn]] void SaveForever(const std::filesystem::path& dataDir, int pipe) {
  platform::headless::HeadlessGame game(dataDir);
  game::hDataManager& store = game::CreateStoreAndBridge(game.engine());
  game.RunFrames(1);
  Report(pipe, store.progress().iGold);
  for (int save = 0;; ++save) {
    // The file changes beyond the gold, so a torn write would show in any element.
    game::StoreTestAccess::Progress(store).iStageStars[save % game::kCubeSizeCount][save % game::kStageCount] =
        1 + save % 3;
    store.EarnGold(1);
    Report(pipe, store.progress().iGold);
  }
}

// The gold of a whole save file, or nothing when the file is torn or no save.
std::optional<int> WholeSaveGold(const std::filesystem::path& file) {
  const std::optional<std::string> text = platform::ReadTextFile(file);
  if (!text) return std::nullopt;
  pugi::xml_document document;
  if (!document.load_buffer(text->data(), text->size())) return std::nullopt;
  const pugi::xml_node data = document.child("DataInfo").child("Data");
  if (!data.child("Gold")) return std::nullopt;
  return data.child("Gold").text().as_int();
}

struct Kill {
  int startGold = 0;
  int lastSaved = 0;  // the gold of the last save the child finished
};

std::optional<Kill> StartAndKill(const std::filesystem::path& dataDir, std::mt19937& random) {
  int fds[2];
  if (::pipe(fds) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    ::close(fds[0]);
    SaveForever(dataDir, fds[1]);
  }
  ::close(fds[1]);
  Kill kill;
  const bool started = ::read(fds[0], &kill.startGold, sizeof kill.startGold) == sizeof kill.startGold;
  kill.lastSaved = kill.startGold;
  std::this_thread::sleep_for(
      std::chrono::microseconds(std::uniform_int_distribution<int>(0, kMaxKillDelayMicroseconds)(random)));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  int gold = 0;
  while (::read(fds[0], &gold, sizeof gold) == sizeof gold) kill.lastSaved = gold;
  ::close(fds[0]);
  if (!started) return std::nullopt;
  return kill;
}

int Leftovers(const std::filesystem::path& dataDir) {
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
    if (entry.path().extension() == ".tmp") ++count;
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: kill_save [--count N] [--seed N] [--data-dir DIR]\n");
    return 2;
  }
  const bool ownFolder = options->dataDir.empty();
  const std::filesystem::path dataDir =
      ownFolder ? std::filesystem::temp_directory_path() / ("brindleton-kill-" + std::to_string(::getpid()))
                : options->dataDir;
  std::filesystem::create_directories(dataDir);
  std::mt19937 random(options->seed);
  const std::filesystem::path save = dataDir / kSaveName;

  std::optional<int> survivor;  // the gold of the file the last kill left
  int newSaves = 0;
  int leftovers = 0;
  for (int i = 0; i < options->count; ++i) {
    const std::optional<Kill> kill = StartAndKill(dataDir, random);
    if (!kill) {
      std::fprintf(stderr, "kill_save: kill %d: the child did not start\n", i + 1);
      return 1;
    }
    if (survivor && kill->startGold != *survivor) {
      std::fprintf(stderr, "kill_save: kill %d: the child started with %d gold, the file held %d\n", i + 1,
                   kill->startGold, *survivor);
      return 1;
    }
    survivor = WholeSaveGold(save);
    const bool oldOrNew = survivor && (*survivor == kill->lastSaved || *survivor == kill->lastSaved + 1);
    // Killed before its first save, the first child leaves no file at all.
    const bool nothingYet = !std::filesystem::exists(save) && kill->lastSaved == kill->startGold;
    if (!oldOrNew && !nothingYet) {
      std::fprintf(stderr, "kill_save: kill %d: the save is torn or neither save (last saved %d gold, file %s)\n",
                   i + 1, kill->lastSaved, survivor ? std::to_string(*survivor).c_str() : "unreadable");
      return 1;
    }
    if (survivor && *survivor == kill->lastSaved + 1) ++newSaves;
    leftovers += Leftovers(dataDir);
  }
  std::printf(
      "kill_save: %d kills, every save whole: %d left the save being written, %d the last finished; "
      "temporary files found after %d kills\n",
      options->count, newSaves, options->count - newSaves, leftovers);
  if (ownFolder) std::filesystem::remove_all(dataDir);
  return 0;
}
