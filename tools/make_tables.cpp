// Writes the shipped tables: assets/text/cube2stage.txt ... cube8stage.txt and
// multi.txt, and the charts of the curve, docs/tables/cube2stage.svg ...; the
// same bytes on every run. Prints the curve by stage ranges and what the
// simulated versus opponent does with the chosen lengths.
//
//   make_tables [asset folder] [chart folder]   (default: the source tree's)
//
// The difficulty curve (tools/lib/stage_curve.cpp, tools/lib/stage_maker.cpp):
// - Every stage is measured, on cube models that turn as the game's cube. The
//   2x2x2 by its exact distance (a table of all 3,674,160 positions), the
//   3x3x3 by its optimum, which an optimal search (IDA* with pattern databases
//   kept in the cache folder) proves; the larger sizes by their shuffle length.
//   A middle-layer turn counts as one move, as in the game.
// - The recorded shuffle is as long as the difficulty: a shortest way to the
//   position on the 2x2x2 and 3x3x3, else turns that each change axis, so no
//   two merge. Difficulty never falls from one stage to the next.
// - The aim: the distance climbs evenly from 1 to 14 on the 2x2x2 and from 1
//   to 15 on the 3x3x3 (a distance with no unused position left is passed
//   over); on the others the shuffle grows by one move every 14 - N stages
//   from 2 on, up to 55. Stage 1 is one move.
// - The allowance is the difficulty plus a slack that shrinks as the player
//   advances: the difficulty again on stage 1, 40 % of it on stage 500, at
//   least 2, and (N - 2) / 2 more on the larger cubes.
// - Three stars for a solve at par and about a tenth over; two stars for a
//   sixth more; the two-star threshold is never 0. The move counter warns
//   2 + difficulty / 15 moves before the end (at most 5).
// - No two stages of one size are one layout seen from another side (all 24
//   orientations), and none looks solved.
//
// The versus rows (tools/lib/table_maker.cpp, VersusShuffleLengths): the
// opponent of the versus game is simulated against the five-minute gauge; the
// lengths at which it finishes in at least a sixth of games are used, each in
// proportion to its length, in mixed order. Every row's shuffle is a shortest
// way to its position, and no two rows are one position seen from two sides.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/files.h"
#include "tools/lib/curve_summary.h"
#include "tools/lib/stage_chart.h"
#include "tools/lib/stage_maker.h"
#include "tools/lib/table_maker.h"
#include "tools/lib/versus_simulation.h"

namespace {

bool Write(const std::filesystem::path& path, const std::string& text) {
  if (platform::WriteFileAtomic(path, text)) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

void PrintVersusLengths() {
  std::printf("opponent finish within %.0f s by shuffle length (20000 simulated games each)\n",
              tools::kVersusTimeLimitSeconds);
  std::printf("length  rows  finished  10%%      25%%      50%%\n");
  const std::vector<int> lengths = tools::VersusShuffleLengths();
  for (int length = 1; length <= 6; ++length) {
    const tools::FinishSummary summary = tools::SummariseFinishes(tools::RaceShuffles(length), 20000, 1);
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
}

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path assets =
      argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(BRINDLETON_ASSET_DIR);
  const std::filesystem::path charts = argc > 2
                                           ? std::filesystem::path(argv[2])
                                           : std::filesystem::path(BRINDLETON_ASSET_DIR) / ".." / "docs" / "tables";
  for (int size = 2; size <= 8; ++size) {
    const std::string name = "cube" + std::to_string(size) + "stage";
    const std::vector<tools::MeasuredStage> stages = tools::MakeStages(size);
    if (!Write(assets / "text" / (name + ".txt"), tools::StageTableText(size, stages))) return 1;
    if (!Write(charts / (name + ".svg"), tools::StageChartSvg(size, stages))) return 1;
    std::printf("%s", tools::CurveSummaryText(size, stages).c_str());
  }
  if (!Write(assets / "text" / "multi.txt", tools::VersusTableText())) return 1;
  PrintVersusLengths();
  return 0;
}
