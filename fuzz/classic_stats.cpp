// The classic statistics file "classicStats.txt": read, written back and read
// again, with the averages of every size and mission.

#include "stats/classic_stats.h"

#include "fuzz/lib/fuzz_input.h"

// Reads arbitrary text, checks the invariants of what was read, then checks that writing it out
// and reading it again loses nothing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const game::ClassicStatsRead read = game::ReadClassicStats(fuzz::Text(data, size));
  for (std::size_t cube = 0; cube < read.solves.size(); ++cube) {
    for (std::size_t mission = 0; mission < read.solves[cube].size(); ++mission) {
      const auto& solves = read.solves[cube][mission];
      const game::ClassicRecords& records = read.records[cube][mission];
      fuzz::Expect(solves.size() <= game::kKeptClassicSolves, "no more solves than are kept");
      // The count may exceed the list, because the list is capped at kKeptClassicSolves, so this
      // is an inequality.
      fuzz::Expect(records.count >= solves.size(), "every solve read is counted");
      const game::ClassicSummary summary = game::Summarize(solves, records);
      game::FormatSolveTime(summary.best);
      game::FormatSolveTime(summary.bestAo12);
      // With no bestAo5 the check passes; with one, best must also exist and be no larger, so 10
      // against 12 holds and 12 against 10 stops the run.
      fuzz::Expect(!summary.bestAo5 || (summary.best && *summary.best <= *summary.bestAo5),
                   "no average beats the best single");
    }
  }
  // The comparison starts from the first read, not from the input, whose own problems are allowed
  // and go unchecked.
  const std::string written = game::ClassicStatsText(read.solves, read.records);
  const game::ClassicStatsRead again = game::ReadClassicStats(written);
  fuzz::Expect(again.problems.empty(), "a written file reads whole");
  fuzz::Expect(again.solves == read.solves, "a written file reads back its solves");
  fuzz::Expect(again.records == read.records, "a written file reads back its records");
  return 0;
}
