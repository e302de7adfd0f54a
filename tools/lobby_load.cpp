// The lobby under load: any number of bots, each pairing with the game's own
// code (NetworkVersus, libmosquitto), seek at one moment through a mosquitto of
// its own on loopback. Reports each seeker's outcome (paired once, or the AI
// after the wait), doubled and broken pairings, the time to pair (median, 99th
// percentile, worst), the broker's messages per second and its CPU and memory.
//
//   lobby_load [--bots N] [--seconds S] [--per-process K] [--check]
//
// Defaults: 10 bots, the game's 30-second wait, 250 bots a process (libmosquitto
// waits on select(), whose sockets stop at 1024). Bounded: the run ends at most
// a few seconds after the wait. --check exits 1 unless every bot paired exactly
// once (an odd one out may get the AI) with nothing doubled or broken.

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "native/mqtt_client.h"
#include "tools/lib/lobby_bots.h"
#include "tools/lib/lobby_outcome.h"
#include "tools/lib/local_broker.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int bots = 10;
  double seconds = 30.0;
  int perProcess = 250;
  bool check = false;
  // A worker process: runs bots and writes their outcomes.
  bool worker = false;
  int port = 0, first = 0;
  long long seekAtNanoseconds = 0;
  std::string out;
};

std::optional<Options> ReadOptions(int argc, char** argv) {
  Options options;
  for (int index = 1; index < argc; ++index) {
    const std::string arg = argv[index];
    const bool hasValue = index + 1 < argc;
    if (arg == "--check") {
      options.check = true;
    } else if (arg == "--worker" && index + 5 < argc) {
      options.worker = true;
      options.port = std::atoi(argv[++index]);
      options.first = std::atoi(argv[++index]);
      options.bots = std::atoi(argv[++index]);
      options.seekAtNanoseconds = std::atoll(argv[++index]);
      options.out = argv[++index];
    } else if (arg == "--bots" && hasValue) {
      options.bots = std::atoi(argv[++index]);
    } else if (arg == "--seconds" && hasValue) {
      options.seconds = std::atof(argv[++index]);
    } else if (arg == "--per-process" && hasValue) {
      options.perProcess = std::atoi(argv[++index]);
    } else {
      return std::nullopt;
    }
  }
  if (options.bots < 1 || options.bots > 20000 || options.seconds <= 0 || options.seconds > 600 ||
      options.perProcess < 1 || options.perProcess > 300) {
    return std::nullopt;
  }
  return options;
}

int RunWorker(const Options& options) {
  tools::BotRun run;
  run.port = options.port;
  run.first = options.first;
  run.count = options.bots;
  run.seekSeconds = options.seconds;
  run.seekAt = Clock::time_point(std::chrono::nanoseconds(options.seekAtNanoseconds));
  tools::RunBots(run, [&options](const std::vector<tools::BotOutcome>& outcomes) {
    std::ofstream out(options.out);
    for (const tools::BotOutcome& outcome : outcomes) out << tools::FormatOutcome(outcome) << '\n';
    out.close();
    // The broker goes with the run: no goodbyes to wait for.
    std::_Exit(out ? 0 : 1);
  });
  return 1;
}

// The broker's CPU seconds and resident memory, from /proc.
struct BrokerSample {
  Clock::time_point at;
  double cpuSeconds = 0.0;
  long rssKilobytes = 0;
};

BrokerSample SampleBroker(pid_t pid) {
  BrokerSample sample{Clock::now()};
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int index = 1; stat >> field; ++index) {
    if (index == 14) utime = std::stoull(field);
    if (index == 15) {
      stime = std::stoull(field);
      break;
    }
  }
  sample.cpuSeconds = static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) sample.rssKilobytes = std::atol(line.c_str() + 6);
  }
  return sample;
}

// One of the broker's own counters ($SYS), as heard.
struct CounterSample {
  Clock::time_point at;
  double value = 0.0;
};

// The counter's rate over a window of `seconds` that began at `from`: the
// broker's counters are totals, and its $SYS messages come late when it is
// busy, so the last one heard (after the run) closes the window.
double Rate(const std::vector<CounterSample>& samples, Clock::time_point from, double seconds) {
  const CounterSample* before = nullptr;
  for (const CounterSample& sample : samples) {
    if (sample.at <= from) before = &sample;
  }
  if (samples.empty() || seconds <= 0) return 0.0;
  return (samples.back().value - (before == nullptr ? 0.0 : before->value)) / seconds;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = ReadOptions(argc, argv);
  if (!options) {
    std::fprintf(stderr, "usage: lobby_load [--bots N] [--seconds S] [--per-process K<=300] [--check]\n");
    return 2;
  }
  if (options->worker) return RunWorker(*options);

  // Every bot and the broker's every client hold sockets.
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  tools::BrokerAccess access;
  access.extraConfig = "sys_interval 1\nmax_queued_messages 100000\n";
  tools::LocalBroker broker(access);
  if (!broker.started()) {
    std::fprintf(stderr, "%s\n", broker.error().c_str());
    return 1;
  }
  game::BrokerSettings local;
  local.host = "127.0.0.1";
  local.port = broker.port();
  game::MqttClient monitor(local, "lobby-monitor", "lobby-monitor/gone", "gone");

  const int processes = (options->bots + options->perProcess - 1) / options->perProcess;
  // Time for every bot to connect before they all seek.
  const Clock::time_point seekAt = Clock::now() + std::chrono::milliseconds(2000 + options->bots);
  const std::string folder = "/tmp/lobby_load-" + std::to_string(getpid());
  std::vector<pid_t> workers;
  std::vector<std::string> outFiles;
  for (int process = 0; process < processes; ++process) {
    const int first = process * options->perProcess;
    const int count = std::min(options->perProcess, options->bots - first);
    outFiles.push_back(folder + "-" + std::to_string(process) + ".txt");
    std::vector<std::string> args{"/proc/self/exe",
                                  "--worker",
                                  std::to_string(broker.port()),
                                  std::to_string(first),
                                  std::to_string(count),
                                  std::to_string(std::chrono::nanoseconds(seekAt.time_since_epoch()).count()),
                                  outFiles.back(),
                                  "--seconds",
                                  std::to_string(options->seconds)};
    std::vector<char*> argvOut;
    argvOut.reserve(args.size() + 1);
    for (std::string& arg : args) argvOut.push_back(arg.data());
    argvOut.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argvOut.data(), environ) != 0) {
      std::fprintf(stderr, "a worker did not start\n");
      return 1;
    }
    workers.push_back(pid);
  }

  std::map<std::string, std::vector<CounterSample>> counters;
  std::vector<BrokerSample> samples;
  std::vector<game::MqttEvent> events;
  std::size_t running = workers.size();
  // After the workers, a little longer: the broker's totals after the run.
  std::optional<Clock::time_point> workersDone;
  // A flooded broker may have dropped the monitor: up to ten seconds for one report after the run.
  const auto heardAfter = [&counters](Clock::time_point when) {
    const auto found = counters.find("$SYS/broker/publish/messages/sent");
    return found != counters.end() && !found->second.empty() && found->second.back().at > when;
  };
  while (!workersDone || (Clock::now() < *workersDone + std::chrono::seconds(10) &&
                          !(Clock::now() > *workersDone + std::chrono::milliseconds(1500) &&
                            heardAfter(*workersDone + std::chrono::milliseconds(1500))))) {
    monitor.Subscribe("$SYS/broker/publish/messages/+", 0);  // again until connected; cheap
    monitor.TakeEvents(events);
    for (const game::MqttEvent& event : events) {
      if (event.kind == game::MqttEvent::Kind::Message) {
        counters[event.topic].push_back({Clock::now(), std::atof(event.payload.c_str())});
      }
    }
    samples.push_back(SampleBroker(broker.pid()));
    for (pid_t& pid : workers) {
      int status = 0;
      if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
        pid = -1;
        --running;
      }
    }
    // A worker past every bound is stopped; its bots count as unfinished.
    if (running > 0 && Clock::now() > seekAt + std::chrono::duration_cast<Clock::duration>(
                                                   std::chrono::duration<double>(options->seconds + 15.0))) {
      for (const pid_t pid : workers) {
        if (pid > 0) kill(pid, SIGKILL);
      }
    }
    if (running == 0 && !workersDone) workersDone = Clock::now();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }

  std::vector<tools::BotOutcome> outcomes;
  for (int process = 0; process < processes; ++process) {
    std::ifstream in(outFiles[static_cast<std::size_t>(process)]);
    const std::size_t before = outcomes.size();
    for (std::string line; std::getline(in, line);) {
      if (std::optional<tools::BotOutcome> outcome = tools::ReadOutcome(line)) outcomes.push_back(*outcome);
    }
    std::remove(outFiles[static_cast<std::size_t>(process)].c_str());
    // A worker that said nothing: its bots never finished.
    for (int bot = static_cast<int>(outcomes.size() - before);
         bot < std::min(options->perProcess, options->bots - process * options->perProcess); ++bot) {
      tools::BotOutcome lost;
      lost.name = "lost" + std::to_string(process) + "-" + std::to_string(bot);
      outcomes.push_back(lost);
    }
  }
  const tools::LobbySummary summary = tools::Summarise(outcomes);
  // The window: from the seek to the last outcome.
  double lastOutcome = 0.0;
  for (const tools::BotOutcome& outcome : outcomes)
    lastOutcome = std::max({lastOutcome, outcome.pairedSeconds, outcome.aiSeconds});
  const Clock::time_point windowEnd =
      seekAt + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::max(lastOutcome, 0.1)));
  const BrokerSample* startSample = &samples.front();
  const BrokerSample* endSample = &samples.back();
  long peakRss = 0;
  for (const BrokerSample& sample : samples) {
    if (sample.at <= seekAt) startSample = &sample;
    if (sample.at <= windowEnd + std::chrono::milliseconds(100)) endSample = &sample;
    peakRss = std::max(peakRss, sample.rssKilobytes);
  }
  const double window = std::chrono::duration<double>(endSample->at - startSample->at).count();
  const double cpu = window > 0 ? 100.0 * (endSample->cpuSeconds - startSample->cpuSeconds) / window : 0.0;

  std::printf("bots %d (%d processes), wait %.0f s\n", summary.bots, processes, options->seconds);
  std::printf("paired %d, AI %d, unfinished %d, doubled %d, broken %d\n", summary.paired, summary.ai,
              summary.unfinished, summary.doubled, summary.broken);
  std::printf("time to pair: median %.3f s, p99 %.3f s, worst %.3f s; paired within 3 s: %.1f %%\n", summary.median,
              summary.p99, summary.worst, 100.0 * summary.withinThreeSeconds);
  std::printf("broker: %.0f messages/s in, %.0f out; CPU %.0f %% over %.1f s; memory %.1f MB peak\n",
              Rate(counters["$SYS/broker/publish/messages/received"], seekAt, window),
              Rate(counters["$SYS/broker/publish/messages/sent"], seekAt, window), cpu, window,
              static_cast<double>(peakRss) / 1024.0);
  if (!options->check) return 0;
  const bool everyonePaired = summary.paired >= summary.bots - 1 && summary.paired + summary.ai == summary.bots;
  return everyonePaired && summary.doubled == 0 && summary.broken == 0 ? 0 : 1;
}
