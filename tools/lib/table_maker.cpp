#include "tools/lib/table_maker.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "core/shuffle_string.h"
#include "tools/lib/cubies.h"
#include "tools/lib/three_cube_solver.h"
#include "tools/lib/versus_simulation.h"

namespace tools {
namespace {

constexpr int kVersusRows = 100;
constexpr int kVersusCubeSize = 3;
constexpr std::uint32_t kVersusSeed = 20240602;
constexpr std::uint32_t kSimulationSeed = 20240603;
constexpr int kSimulatedGames = 20000;
constexpr double kFairShare = 1.0 / 6.0;
constexpr int kDrawAttempts = 10000;
// Positions the search may visit to prove a short race shuffle's length.
constexpr std::int64_t kRaceSearchBudget = 50'000'000;

constexpr int kRaceShuffles = 60;

int Inverse(int code) { return code % 18 < 9 ? code + 9 : code - 9; }

const ThreeCubeSolver& RaceSolver() {
  static const ThreeCubeSolver solver(ThreeCubeSolver::Tables::kQuick);
  return solver;
}

// A shuffle no shorter way undoes: its length is its distance.
std::vector<int> DrawShortestShuffle(int length, Draws& draws) {
  for (;;) {
    std::vector<int> codes = DrawShuffle(kVersusCubeSize, length, draws);
    if (RaceSolver().Solve(CubiesAfter(kVersusCubeSize, codes), length, kRaceSearchBudget).lower == length)
      return codes;
  }
}

// Draws shortest shuffles until one gives a position not seen before from any
// side; when the length has no unseen position left, a repeat ends the search.
std::vector<int> DrawDistinctShuffle(int length, Draws& draws, std::set<Cubies>& seen) {
  for (int attempt = 1;; ++attempt) {
    std::vector<int> codes = DrawShortestShuffle(length, draws);
    if (seen.insert(CubiesAfter(kVersusCubeSize, codes)).second) return codes;
    if (attempt >= kDrawAttempts) {
      std::fprintf(stderr, "versus: no unused position %d moves out; a row repeats one\n", length);
      return codes;
    }
  }
}

}  // namespace

std::vector<int> DrawShuffle(int cubeSize, int length, Draws& draws) {
  std::vector<int> codes;
  while (static_cast<int>(codes.size()) < length) {
    const int code = draws.Int(0, 5) * 9 + draws.Int(1, cubeSize);
    const std::size_t n = codes.size();
    if (n >= 1 && codes[n - 1] == Inverse(code)) continue;
    if (n >= 2 && codes[n - 1] == code && codes[n - 2] == code) continue;
    codes.push_back(code);
  }
  return codes;
}

std::vector<std::vector<int>> RaceShuffles(int length) {
  Draws draws(kSimulationSeed + static_cast<std::uint32_t>(length));
  std::vector<std::vector<int>> shuffles;
  shuffles.reserve(kRaceShuffles);
  for (int i = 0; i < kRaceShuffles; ++i) shuffles.push_back(DrawShortestShuffle(length, draws));
  return shuffles;
}

std::vector<int> VersusShuffleLengths() {
  // Lengths at which the opponent finishes in a fair share of games; each
  // gets rows in proportion to its length, so most races are not trivial.
  // The shortest always counts, so the table is never empty.
  std::vector<int> fair{1};
  int weightSum = 1;
  for (int length = 2; length <= kLongestShuffle; ++length) {
    if (SummariseFinishes(RaceShuffles(length), kSimulatedGames, kSimulationSeed).finishedShare < kFairShare) break;
    fair.push_back(length);
    weightSum += length;
  }
  std::vector<int> lengths;
  for (const int length : fair)
    lengths.insert(lengths.end(), (kVersusRows * length + weightSum / 2) / weightSum, length);
  lengths.resize(kVersusRows, fair.back());
  // Mixed so that neighbouring rows (and the rematch draw from 10 on) meet every length.
  Draws draws(kVersusSeed);
  for (std::size_t i = lengths.size() - 1; i > 0; --i)
    std::swap(lengths[i], lengths[draws.Int(0, static_cast<int>(i))]);
  return lengths;
}

std::string VersusTableText() {
  Draws draws(kVersusSeed + 1);
  std::set<Cubies> seen;
  std::string text = "row,size,shuffle,unused,shuffleData\n";
  const std::vector<int> lengths = VersusShuffleLengths();
  for (int row = 0; row < kVersusRows; ++row) {
    const std::vector<int> codes = DrawDistinctShuffle(lengths[row], draws, seen);
    text += std::to_string(row) + "," + std::to_string(kVersusCubeSize) + "," + std::to_string(lengths[row]) + ",0," +
            game::FormatShuffleString(codes) + "\n";
  }
  return text;
}

}  // namespace tools
