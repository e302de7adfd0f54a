#pragma once
// What each bot of the lobby load harness (tools/lobby_load.cpp) came to, one
// line a bot, and what the lines add up to: who paired with whom, who got the
// AI, which pairings were doubled or broken, and how long pairing took.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

struct BotOutcome {
  std::string name;
  int starts = 0;               // races the game was told to start
  std::string opponent;         // the opponent's name, as the game was told it
  int role = -1;                // 0: hosts (plays first), 1: guest
  double pairedSeconds = -1.0;  // from its seek to its first start
  double aiSeconds = -1.0;      // from its seek to the AI
};

std::string FormatOutcome(const BotOutcome& outcome);
std::optional<BotOutcome> ReadOutcome(std::string_view line);

struct LobbySummary {
  int bots = 0;
  int paired = 0;      // exactly once, with a bot that paired with it, one hosting
  int ai = 0;          // never paired, then the AI
  int unfinished = 0;  // neither by the end of the run
  int doubled = 0;     // started more than one race, or paired and then the AI too
  int broken = 0;      // paired with a bot that is not paired with it, or both host or both guest
  double median = 0.0, p99 = 0.0, worst = 0.0;  // seconds to pair, of the paired
  double withinThreeSeconds = 0.0;              // share of all bots paired within 3 s
};

LobbySummary Summarise(const std::vector<BotOutcome>& outcomes);

}  // namespace tools
