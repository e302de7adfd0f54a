// The classic statistics file "classicStats.txt": read, written back and read
// again, with the averages of every size and mission.

#include "stats/classic_stats.h"

#include "fuzz/lib/fuzz_input.h"

// Feeds any bytes to the statistics reader and checks what comes out. The first read may report
// problems, which are not checked; the text written from its solves must then read without
// problems and give equal solves.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const game::ClassicStatsRead read = game::ReadClassicStats(fuzz::Text(data, size));
  for (const auto& missions : read.solves) {
    for (const auto& solves : missions) {
      fuzz::Expect(solves.size() <= game::kKeptClassicSolves, "no more solves than are kept");
      const game::ClassicSummary summary = game::Summarize(solves);
      game::FormatSolveTime(summary.best);
      game::FormatSolveTime(summary.bestAo12);
      // An average of five needs a best single to exist, and no mean of times can be below the
      // smallest of them.
      fuzz::Expect(!summary.bestAo5 || (summary.best && *summary.best <= *summary.bestAo5),
                   "no average beats the best single");
    }
  }
  const std::string written = game::ClassicStatsText(read.solves);
  const game::ClassicStatsRead again = game::ReadClassicStats(written);
  fuzz::Expect(again.problems.empty(), "a written file reads whole");
  fuzz::Expect(again.solves == read.solves, "a written file reads back its solves");
  return 0;
}
