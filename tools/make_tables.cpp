// Writes the shipped tables: assets/text/cube2stage.txt ... cube8stage.txt and
// multi.txt, the same bytes on every run, and prints what the simulated versus
// opponent does with the chosen lengths.
//
//   make_tables [asset folder]     (default: the source tree's assets)
//
// The difficulty curve (tools/lib/table_maker.cpp, StageTermsFor):
// - Stage 1 of every size is a single move, an introduction to turning.
// - From stage 2 on, the shuffle grows by one move every 14 - N stages
//   (12 on the 2x2x2, 6 on the 8x8x8): longer with the stage number and with
//   the cube size, up to the map tool's longest shuffle, 55.
// - Every stage is solvable within its allowance: the allowance is the shuffle
//   length plus a slack of 2 + length / 4 + (N - 2) / 2 moves, so undoing the
//   shuffle always fits.
// - Three stars need near-par play: the threshold is the slack less length / 10,
//   so a solve at par always earns three and only about a tenth over par is
//   forgiven. Two stars allow 1 + length / 6 moves more; one star any solve.
// - The move counter warns 2 + length / 15 moves before the end (at most 5).
// - No two stages of one size share a look: a shuffle whose stickers match an
//   earlier stage's, or that looks solved, is drawn again. Shuffles never undo
//   their previous turn nor turn one layer the same way three times running.
//   (The 2x2x2 could repeat by the map tool's rules; it does not need to.)
//
// The versus rows (tools/lib/table_maker.cpp, VersusShuffleLengths): the
// opponent of the versus game is simulated against the five-minute gauge; the
// lengths at which it finishes in at least a sixth of games are used, each in
// proportion to its length, in mixed order.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "tools/lib/table_maker.h"
#include "tools/lib/versus_simulation.h"

int main(int argc, char** argv) {
  const std::filesystem::path assets =
      argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(BRINDLETON_ASSET_DIR);
  for (int size = 2; size <= 8; ++size) {
    const auto path = assets / "text" / ("cube" + std::to_string(size) + "stage.txt");
    if (!platform::WriteFileAtomic(path, tools::StageTableText(size))) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
  }
  const auto multi = assets / "text" / "multi.txt";
  if (!platform::WriteFileAtomic(multi, tools::VersusTableText())) {
    std::fprintf(stderr, "cannot write %s\n", multi.c_str());
    return 1;
  }
  std::printf("opponent finish within %.0f s by shuffle length (20000 simulated games each)\n",
              tools::kVersusTimeLimitSeconds);
  std::printf("length  rows  finished  10%%      25%%      50%%\n");
  const std::vector<int> lengths = tools::VersusShuffleLengths();
  for (int length = 1; length <= 6; ++length) {
    const tools::FinishSummary summary = tools::SummariseFinishes(length, 20000, 1);
    const auto rows = std::count(lengths.begin(), lengths.end(), length);
    std::printf("%6d  %4ld  %7.1f%%", length, static_cast<long>(rows), 100.0 * summary.finishedShare);
    for (const double t : summary.finishQuantiles) {
      if (t < 0)
        std::printf("  %7s", "-");
      else
        std::printf("  %6.1fs", t);
    }
    std::printf("\n");
  }
  return 0;
}
