#pragma once
// Bots that seek a race through a broker with the game's own pairing code
// (NetworkVersus over libmosquitto), each as a game's native layer would:
// they connect, all seek at one moment, and each ends paired or with the AI.

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "tools/lib/lobby_outcome.h"

namespace tools {

struct BotRun {
  int port = 0;   // the broker on 127.0.0.1
  int first = 0;  // bots are named b<first>, b<first + 1>, ...
  int count = 0;
  double seekSeconds = 30;                       // the game's wait for an opponent before the AI
  std::chrono::steady_clock::time_point seekAt;  // when every bot presses versus
};

// Runs the bots until each has its outcome (or the wait is long past) and
// hands the outcomes to `report` while the bots are still there (a flooded
// broker can make their goodbyes slow). Bounded: seekAt plus seekSeconds plus
// a few seconds, and then one pass over the bots.
void RunBots(const BotRun& run, const std::function<void(const std::vector<BotOutcome>&)>& report);

}  // namespace tools
