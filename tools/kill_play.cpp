// The kill test of the real program: headless runs of build/brindleton on one
// data folder play stage clears, classic solves, shop purchases and settings
// (tools/lib/play_plan.h) and are killed (SIGKILL) at random moments: at a
// random time of the run's life or right at a random one of its file events
// (a file made, renamed into place or removed), so many kills land inside a
// write. After every run a short start of the program on the folder must read
// it without a warning, and no progress saved before the run may be lost
// (tools/lib/progress_snapshot.h).
//
//   kill_play [--count N] [--seed N] [--keep]   (default 300 kills)
//
// Prints the runs, the kills, the kills during a write (a temporary file was
// left) and every loss with what was lost; exits 1 on any loss. --keep keeps
// the folder before and after each loss, with the run's script and output.

#include <poll.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/shuffle_string.h"
#include "data/classic_records.h"
#include "data/stage_tables.h"
#include "platform/files.h"
#include "tools/lib/play_plan.h"
#include "tools/lib/progress_snapshot.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using tools::Activity;

constexpr std::chrono::seconds kRunLimit{60};  // a run takes about a second
constexpr int kNextStartFrames = 5;
constexpr double kUnkilledShare = 0.2;  // runs left to finish, so progress grows
constexpr double kTimedShare = 0.4;     // of the others: at a random time; the rest at a file event

struct Options {
  int count = 300;
  std::uint32_t seed = 1;
  bool keep = false;
};

std::optional<Options> ParseOptions(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--keep") {
      options.keep = true;
    } else if (flag == "--count" && i + 1 < argc) {
      options.count = std::atoi(argv[++i]);
    } else if (flag == "--seed" && i + 1 < argc) {
      options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else {
      return std::nullopt;
    }
  }
  if (options.count < 1) return std::nullopt;
  return options;
}

std::vector<std::vector<int>> StageShuffles(const fs::path& table) {
  std::vector<std::vector<int>> shuffles;
  std::istringstream lines(platform::ReadTextFile(table).value_or(""));
  std::string line;
  std::getline(lines, line);  // the header
  while (std::getline(lines, line)) {
    if (const std::optional<game::StageRecord> record = game::ParseStageRecord(line)) {
      shuffles.push_back(game::ParseShuffleString(record->shuffleData, game::ShufflePieces::FromSecond));
    }
  }
  return shuffles;
}

std::string ClassicHistory(const fs::path& dataDir) {
  const std::optional<std::string> text = platform::ReadTextFile(dataDir / *game::SimulationRecordFileName(2, 0));
  if (!text) return {};
  const std::optional<game::SimulationRecord> record = game::ReadWholeSimulationRecord(*text);
  return record ? record->shuffle.value_or("") : "";
}

enum class KillPlan { kNone, kTimed, kAtEvent };

struct RunResult {
  std::string failure;  // why the run could not be started or watched
  bool killed = false;
  bool timedOut = false;
  int status = 0;  // the exit status when not killed
  int events = 0;
  double seconds = 0.0;
};

// Starts the program with its output in `output`; -1 when it cannot start.
pid_t Start(const std::vector<std::string>& arguments, const fs::path& output) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  std::FILE* file = std::freopen(output.c_str(), "w", stdout);
  if (file == nullptr || ::dup2(::fileno(stdout), STDERR_FILENO) < 0) std::_Exit(126);
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  std::_Exit(127);
}

// Runs the program and kills it as planned: after `delay`, or on its `atEvent`-th file event.
RunResult RunAndKill(const std::vector<std::string>& arguments, const fs::path& dataDir, const fs::path& output,
                     KillPlan plan, std::chrono::microseconds delay, int atEvent) {
  RunResult result;
  fs::create_directories(dataDir);
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (watch < 0 || ::inotify_add_watch(watch, dataDir.c_str(),
                                       IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CLOSE_WRITE) < 0) {
    if (watch >= 0) ::close(watch);
    result.failure = "cannot watch " + dataDir.string() + ": " + std::strerror(errno);
    return result;
  }
  const Clock::time_point started = Clock::now();
  const pid_t child = Start(arguments, output);
  if (child < 0) {
    ::close(watch);
    result.failure = std::string("cannot start the program: ") + std::strerror(errno);
    return result;
  }
  bool done = false;
  int status = 0;
  while (!done) {
    const auto elapsed = Clock::now() - started;
    const bool timeUp = plan == KillPlan::kTimed && elapsed >= delay;
    const bool eventDue = plan == KillPlan::kAtEvent && result.events >= atEvent;
    result.timedOut = elapsed >= kRunLimit;
    if (timeUp || eventDue || result.timedOut) {
      ::kill(child, SIGKILL);
      result.killed = !result.timedOut;
      ::waitpid(child, &status, 0);
      break;
    }
    pollfd ready{watch, POLLIN, 0};
    ::poll(&ready, 1, 1);
    alignas(inotify_event) std::array<char, 4096> buffer;
    for (ssize_t got = ::read(watch, buffer.data(), buffer.size()); got > 0;) {
      for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        ++result.events;
      }
      // Kill at once when the event is due, before the rest of the write can finish.
      if (plan == KillPlan::kAtEvent && result.events >= atEvent) break;
      got = ::read(watch, buffer.data(), buffer.size());
    }
    done = ::waitpid(child, &status, WNOHANG) == child;
  }
  ::close(watch);
  result.seconds = std::chrono::duration<double>(Clock::now() - started).count();
  if (!result.killed) result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

bool TemporaryFileLeft(const fs::path& dataDir) {
  for (const auto& entry : fs::directory_iterator(dataDir)) {
    if (entry.path().extension() == ".tmp") return true;
  }
  return false;
}

// The warnings and errors a run printed, one a line.
std::vector<std::string> Complaints(const fs::path& output) {
  std::vector<std::string> lines;
  std::istringstream text(platform::ReadTextFile(output).value_or(""));
  std::string line;
  while (std::getline(text, line)) {
    if (line.starts_with("brindleton: warning ") || line.starts_with("brindleton: error ")) lines.push_back(line);
  }
  return lines;
}

void Replace(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::create_directories(to.parent_path());
  fs::copy(from, to, fs::copy_options::recursive);
}

struct ActivityFigures {
  int runs = 0;
  int kills = 0;
  int finished = 0;
  int eventsWhenFinished = 20;       // a finished run's file events: where event kills aim
  double secondsWhenFinished = 1.0;  // and its length: where timed kills aim
};

struct Figures {
  int runs = 0;
  int kills = 0;
  int killsAtEvent = 0;
  int killsDuringWrite = 0;
  int stageClears = 0;
  int classicSolves = 0;
  int purchases = 0;
  std::vector<std::string> losses;
  std::map<Activity, ActivityFigures> activities;
};

int SolveCount(const tools::ProgressSnapshot& snapshot) {
  int count = 0;
  for (const auto& size : snapshot.solves) {
    for (const auto& mission : size) count += static_cast<int>(mission.size());
  }
  return count;
}

int OwnedSkins(const tools::ProgressSnapshot& snapshot) {
  int owned = 0;
  if (snapshot.save) {
    for (const int state : snapshot.save->iCubeTexture) owned += state != game::kSkinNotOwned ? 1 : 0;
  }
  return owned;
}

// What the run added: the figures that show the plan really plays.
void CountGains(const tools::ProgressSnapshot& before, const tools::ProgressSnapshot& after, Figures& figures) {
  const int nextBefore = before.save ? before.save->TotalClearedStages() : 0;
  const int nextAfter = after.save ? after.save->TotalClearedStages() : 0;
  figures.stageClears += std::max(0, nextAfter - nextBefore);
  figures.classicSolves += std::max(0, SolveCount(after) - SolveCount(before));
  const int hintsBefore = before.save ? before.save->iHintItem : 0;
  const int hintsAfter = after.save ? after.save->iHintItem : 0;
  if (hintsAfter > hintsBefore) ++figures.purchases;
  figures.purchases += std::max(0, OwnedSkins(after) - OwnedSkins(before));
}

// The next start on the folder, run to its end: what it read, and into `lost` each
// loss since `before` and each warning it printed; `failure` when it could not run.
tools::ProgressSnapshot StartAgain(const fs::path& dataDir, const fs::path& work, std::uint32_t seed,
                                   const tools::ProgressSnapshot& before, std::vector<std::string>& lost,
                                   std::string& failure) {
  const std::vector<std::string> arguments{
      BRINDLETON_PROGRAM, "--headless",         "--data-dir", dataDir.string(),
      "--seed",           std::to_string(seed), "--frames",   std::to_string(kNextStartFrames)};
  const RunResult start = RunAndKill(arguments, dataDir, work / "start.out", KillPlan::kNone, {}, 0);
  failure = start.failure;
  tools::ProgressSnapshot after = tools::ReadProgressSnapshot(dataDir);
  for (std::string& loss : tools::LostProgress(before, after)) lost.push_back(std::move(loss));
  for (const std::string& complaint : Complaints(work / "start.out")) lost.push_back("the next start: " + complaint);
  if (start.timedOut || start.status != 0) {
    lost.push_back("the next start failed (status " + std::to_string(start.status) + ")");
  }
  return after;
}

// The folder before and after run `run`, its script and the output of both starts.
void KeepLoss(const fs::path& work, int run) {
  const fs::path kept = work / ("loss-" + std::to_string(run));
  Replace(work / "before", kept / "before");
  Replace(work / "data", kept / "after");
  for (const char* file : {"run.txt", "run.out", "start.out"}) fs::copy_file(work / file, kept / file);
}

void PrintFigures(const Figures& figures) {
  std::printf(
      "kill_play: %d runs, %d kills (%d at a file event, %d at a random time), %d kills during a write; "
      "%d stage clears, %d classic solves, %d purchases; %zu losses\n",
      figures.runs, figures.kills, figures.killsAtEvent, figures.kills - figures.killsAtEvent, figures.killsDuringWrite,
      figures.stageClears, figures.classicSolves, figures.purchases, figures.losses.size());
  for (const auto& [activity, counts] : figures.activities) {
    std::printf("  %-14s %4d runs, %4d killed, %4d finished\n", tools::ActivityName(activity), counts.runs,
                counts.kills, counts.finished);
  }
  for (const std::string& loss : figures.losses) std::printf("  lost: %s\n", loss.c_str());
}

// A plan that no longer plays (a button moved, a key map changed) would leave little to kill.
bool PlanIdle(const Figures& figures) {
  const std::array<std::pair<Activity, int>, 3> gains{{{Activity::kStages, figures.stageClears},
                                                       {Activity::kClassicSolve, figures.classicSolves},
                                                       {Activity::kShop, figures.purchases}}};
  bool idle = false;
  for (const auto& [activity, gained] : gains) {
    const auto counts = figures.activities.find(activity);
    if (counts == figures.activities.end() || counts->second.finished == 0 || gained > 0) continue;
    std::printf("kill_play: the %s runs that finished gained nothing: the plan no longer plays\n",
                tools::ActivityName(activity));
    idle = true;
  }
  return idle;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ParseOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: kill_play [--count N] [--seed N] [--keep]\n");
    return 2;
  }
  const fs::path work = fs::temp_directory_path() / ("brindleton-kill-play-" + std::to_string(::getpid()));
  const fs::path dataDir = work / "data";
  fs::create_directories(dataDir);
  // Purchases are credited at once by the desktop's sandbox store.
  if (!platform::WriteFileAtomic(dataDir / "native.json", "{\"sandboxStore\": 1}\n")) {
    std::fprintf(stderr, "kill_play: cannot write in %s\n", work.c_str());
    return 1;
  }
  const std::vector<std::vector<int>> stages = StageShuffles(fs::path(BRINDLETON_ASSETS) / "text/cube2stage.txt");
  if (stages.empty()) {
    std::fprintf(stderr, "kill_play: no 2x2x2 stage table in %s\n", BRINDLETON_ASSETS);
    return 1;
  }
  std::mt19937 random(options->seed);
  Figures figures;
  bool hung = false;
  tools::ProgressSnapshot progress = tools::ReadProgressSnapshot(dataDir);
  for (int index = 0; figures.kills < options->count && !hung; ++index) {
    const tools::PlanInputs inputs{&progress, ClassicHistory(dataDir), stages};
    const std::optional<tools::PlannedRun> run = tools::PlanRun(index, inputs, random);
    if (!run) {
      std::fprintf(stderr, "kill_play: run %d: a move of the plan has no key\n", index + 1);
      return 1;
    }
    const fs::path script = work / "run.txt";
    std::ofstream(script) << run->script;
    std::vector<std::string> arguments{
        BRINDLETON_PROGRAM, "--headless",
        "--data-dir",       dataDir.string(),
        "--seed",           std::to_string(options->seed + static_cast<std::uint32_t>(index)),
        "--script",         script.string(),
        "--frames",         std::to_string(run->frames)};
    arguments.insert(arguments.end(), run->arguments.begin(), run->arguments.end());
    if (options->keep) Replace(dataDir, work / "before");

    ActivityFigures& activity = figures.activities[run->activity];
    std::uniform_real_distribution<double> share(0.0, 1.0);
    KillPlan plan = KillPlan::kNone;
    if (share(random) >= kUnkilledShare) plan = share(random) < kTimedShare ? KillPlan::kTimed : KillPlan::kAtEvent;
    const auto delay = std::chrono::microseconds(static_cast<long>(share(random) * activity.secondsWhenFinished * 1e6));
    const int atEvent = std::uniform_int_distribution<int>(1, activity.eventsWhenFinished)(random);
    const RunResult result = RunAndKill(arguments, dataDir, work / "run.out", plan, delay, atEvent);
    if (!result.failure.empty()) {
      std::fprintf(stderr, "kill_play: run %d: %s\n", index + 1, result.failure.c_str());
      return 1;
    }
    ++figures.runs;
    ++activity.runs;
    std::vector<std::string> lost;
    if (result.timedOut) {
      lost.push_back("did not end within " + std::to_string(kRunLimit.count()) + " s");
      hung = true;
    } else if (result.killed) {
      ++figures.kills;
      ++activity.kills;
      if (plan == KillPlan::kAtEvent) ++figures.killsAtEvent;
      if (TemporaryFileLeft(dataDir)) ++figures.killsDuringWrite;
    } else {
      ++activity.finished;
      activity.eventsWhenFinished = std::max(1, result.events);
      activity.secondsWhenFinished = result.seconds;
      if (result.status != 0) lost.push_back("ended with status " + std::to_string(result.status));
    }

    std::string failure;
    const tools::ProgressSnapshot after = StartAgain(dataDir, work, options->seed, progress, lost, failure);
    if (!failure.empty()) {
      std::fprintf(stderr, "kill_play: the start after run %d: %s\n", index + 1, failure.c_str());
      return 1;
    }
    CountGains(progress, after, figures);
    for (const std::string& loss : lost) {
      const std::string what = "run " + std::to_string(index + 1) + " (" + tools::ActivityName(run->activity) +
                               (result.killed ? ", killed" : "") + "): " + loss;
      std::fprintf(stderr, "kill_play: %s\n", what.c_str());
      figures.losses.push_back(what);
    }
    if (!lost.empty() && options->keep) KeepLoss(work, index + 1);
    progress = after;
  }

  PrintFigures(figures);
  const bool idle = PlanIdle(figures);
  const bool failed = !figures.losses.empty() || idle;
  if (failed && options->keep) {
    std::printf("kill_play: the folders of the losses are kept in %s\n", work.c_str());
  } else {
    fs::remove_all(work);
  }
  return failed ? 1 : 0;
}
