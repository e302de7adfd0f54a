#include "tools/lib/lobby_outcome.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace tools {
namespace {

double Quantile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return 0.0;
  const auto index = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

}  // namespace

std::string FormatOutcome(const BotOutcome& outcome) {
  std::ostringstream line;
  line << outcome.name << ' ' << outcome.starts << ' ' << (outcome.opponent.empty() ? "-" : outcome.opponent) << ' '
       << outcome.role << ' ' << outcome.pairedSeconds << ' ' << outcome.aiSeconds;
  return line.str();
}

std::optional<BotOutcome> ReadOutcome(std::string_view text) {
  std::istringstream line{std::string(text)};
  BotOutcome outcome;
  if (!(line >> outcome.name >> outcome.starts >> outcome.opponent >> outcome.role >> outcome.pairedSeconds >>
        outcome.aiSeconds)) {
    return std::nullopt;
  }
  if (outcome.opponent == "-") outcome.opponent.clear();
  return outcome;
}

LobbySummary Summarise(const std::vector<BotOutcome>& outcomes) {
  std::map<std::string, const BotOutcome*> byName;
  for (const BotOutcome& outcome : outcomes) byName[outcome.name] = &outcome;
  LobbySummary summary;
  summary.bots = static_cast<int>(outcomes.size());
  std::vector<double> times;
  for (const BotOutcome& outcome : outcomes) {
    const bool started = outcome.starts > 0;
    const bool gotAi = outcome.aiSeconds >= 0.0;
    if (outcome.starts > 1 || (started && gotAi)) {
      ++summary.doubled;
      continue;
    }
    if (!started) {
      ++(gotAi ? summary.ai : summary.unfinished);
      continue;
    }
    const auto other = byName.find(outcome.opponent);
    if (other == byName.end() || other->second == &outcome || other->second->opponent != outcome.name ||
        other->second->starts != 1 || other->second->aiSeconds >= 0.0 || other->second->role == outcome.role ||
        outcome.role < 0) {
      ++summary.broken;
      continue;
    }
    ++summary.paired;
    times.push_back(outcome.pairedSeconds);
  }
  std::sort(times.begin(), times.end());
  summary.median = Quantile(times, 0.5);
  summary.p99 = Quantile(times, 0.99);
  summary.worst = times.empty() ? 0.0 : times.back();
  if (summary.bots > 0) {
    summary.withinThreeSeconds =
        static_cast<double>(std::count_if(times.begin(), times.end(), [](double t) { return t <= 3.0; })) /
        summary.bots;
  }
  return summary;
}

}  // namespace tools
