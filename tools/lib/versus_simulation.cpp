/*
 * Plays the AI opponent's race without a cube: only the length of its undo list and the clock are
 * tracked. SimulateOpponentFinish runs one game, taking its success rate from SuccessPercent at
 * each step. SummariseFinishes repeats it with one seeded Draws for all games, so the same
 * arguments give the same summary, then sorts the finish times to read off the share and the
 * quantiles.
 */
#include "tools/lib/versus_simulation.h"

#include <algorithm>

namespace tools {
namespace {

constexpr double kOpponentStartSeconds = 5.0;
constexpr double kGaugeStart = 30.0;
constexpr double kGaugePerSecond = 0.1;

}  // namespace

int SuccessPercent(double gauge) {
  if (gauge > 24) return 35;
  if (gauge > 18) return 40;
  if (gauge > 12) return 45;
  if (gauge > 6) return 50;
  if (gauge > 3) return 55;
  return 60;
}

std::optional<double> SimulateOpponentFinish(int shuffleLength, Draws& draws) {
  int entries = shuffleLength;
  double now = kOpponentStartSeconds + draws.Real(0.5, 2.0);
  while (now < kVersusTimeLimitSeconds) {
    const double gauge = kGaugeStart - now * kGaugePerSecond;
    // A detour adds two entries and the step removes one, so a miss leaves the list one longer. At
    // 35 percent it grows by 0.3 entries a step on average, at 60 percent it shrinks by 0.2.
    if (draws.Int(1, 100) > SuccessPercent(gauge)) entries += 2;
    // The entry being undone is still on the list when the step checks it.
    if (entries < 2) return now;
    --entries;
    now += draws.Real(0.5, 1.5);
  }
  return std::nullopt;
}

FinishSummary SummariseFinishes(int shuffleLength, int games, std::uint32_t seed) {
  Draws draws(seed);
  std::vector<double> times;
  times.reserve(static_cast<std::size_t>(std::max(games, 0)));
  for (int game = 0; game < games; ++game) {
    // An unfinished game counts as 301 s, so it sorts behind every finished one and still has its
    // place in the quantiles.
    times.push_back(SimulateOpponentFinish(shuffleLength, draws).value_or(kVersusTimeLimitSeconds + 1.0));
  }
  std::sort(times.begin(), times.end());
  FinishSummary summary;
  summary.finishedShare = static_cast<double>(std::count_if(times.begin(), times.end(),
                                                            [](double t) { return t <= kVersusTimeLimitSeconds; })) /
                          games;
  for (const double q : {0.10, 0.25, 0.50}) {
    // The index is cut down to a whole number: with 20000 games the 10 % entry is 0.10 * 19999 =
    // 1999.9, so times[1999].
    const double t = times[static_cast<std::size_t>(q * (games - 1))];
    summary.finishQuantiles.push_back(t <= kVersusTimeLimitSeconds ? t : -1.0);
  }
  return summary;
}

}  // namespace tools
