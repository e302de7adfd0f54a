/*
 * Makes the stages of one size and writes them as table text. `MakeStages` seeds one generator and
 * hands it to the maker for the size, which goes through the stages in order. Each stage aims at
 * the larger of the curve's value and the previous difficulty, so difficulty cannot fall, and
 * positions already used are refused. `Measured` then derives the terms from the final shuffle's
 * length. The generator is shared by all stages of a size, so one draw more or less changes the
 * stages after it.
 */
#include "tools/lib/stage_maker.h"

#include <algorithm>
#include <array>
#include <set>

#include "core/shuffle_string.h"
#include "tools/lib/cube_layout.h"
#include "tools/lib/cubies.h"
#include "tools/lib/three_cube_solver.h"
#include "tools/lib/two_cube_distances.h"

namespace tools {
namespace {

constexpr std::uint32_t kStageSeed = 20240601;
// Positions the 3x3x3 search may visit per candidate (about 0.7 s): enough to
// finish 11 to 12 moves deep. Stages that aim deeper only prove a lower
// bound, with a tenth of it.
constexpr int kThreeCubeReach = 12;
constexpr std::int64_t kThreeCubeBudget = 3'000'000;
constexpr std::int64_t kThreeCubeBoundBudget = 300'000;
// Draws at one length before the shuffle grows by a move.
constexpr int kDrawsPerLength = 40;

MeasuredStage Measured(int cubeSize, int stageNum, std::vector<int> shuffle, int lower, int upper) {
  // Read before the shuffle is moved into the result, since a moved-from vector's size can't be
  // relied on.
  const int difficulty = static_cast<int>(shuffle.size());
  return {std::move(shuffle), difficulty, lower, upper, TermsFor(cubeSize, stageNum, difficulty)};
}

std::vector<MeasuredStage> TwoCubeStages(Draws& draws) {
  const TwoCubeDistances distances;
  // Slot 0 stays empty, so the solved position can't be dealt.
  std::array<std::vector<int>, kTwoCubeDiameter + 1> unused;
  for (int d = 1; d <= kTwoCubeDiameter; ++d) unused[static_cast<std::size_t>(d)] = distances.PositionsAt(d);
  std::vector<MeasuredStage> stages;
  int previous = 1;
  for (int stage = 1; stage <= kStageCount; ++stage) {
    // An exhausted distance pushes the stage further out. The aim is 1 up to stage 20, but six
    // turns reach at most six positions, so stage 7 at the latest moves on to distance 2.
    int distance = std::max(previous, AimedDifficulty(2, stage));
    while (unused[static_cast<std::size_t>(distance)].empty()) ++distance;
    auto& pool = unused[static_cast<std::size_t>(distance)];
    const auto pick = static_cast<std::size_t>(draws.Int(0, static_cast<int>(pool.size()) - 1));
    const int index = pool[pick];
    // Overwriting the pick with the last entry removes it without shifting the pool, and no
    // position is dealt twice.
    pool[pick] = pool.back();
    pool.pop_back();
    stages.push_back(Measured(2, stage, distances.ShortestShuffleTo(index, draws), distance, distance));
    previous = distance;
  }
  return stages;
}

std::vector<MeasuredStage> ThreeCubeStages(Draws& draws) {
  const ThreeCubeSolver solver(ThreeCubeSolver::Tables::kStrong);
  std::set<Cubies> seen;
  std::vector<MeasuredStage> stages;
  int previous = 1;
  for (int stage = 1; stage <= kStageCount; ++stage) {
    const int least = std::max(previous, AimedDifficulty(3, stage));
    // Attempts 0 to 39 draw at `least`, 40 to 79 one move longer, and so on, so the loop gets out
    // of a length whose positions are used up.
    for (int attempt = 0;; ++attempt) {
      std::vector<int> codes = DrawAxisChangingShuffle(3, least + attempt / kDrawsPerLength, draws);
      const Cubies position = CubiesAfter(3, codes);
      if (position == SolvedCubies() || seen.contains(position)) continue;
      // The budget follows the aim, not the drawn length: an aim of 12 still gets the full search,
      // 13 the small one.
      const std::int64_t budget = least <= kThreeCubeReach ? kThreeCubeBudget : kThreeCubeBoundBudget;
      ThreeCubeBounds bounds = solver.Solve(position, static_cast<int>(codes.size()), budget);
      // A shuffle that folds up below the aim is drawn again.
      if (bounds.upper < least) continue;
      seen.insert(position);
      // Empty means the search found no shorter way, and the drawn shuffle stays. Either way the
      // shuffle is `bounds.upper` moves long, so difficulty and upper bound agree.
      if (!bounds.shortestShuffle.empty()) codes = std::move(bounds.shortestShuffle);
      stages.push_back(Measured(3, stage, std::move(codes), bounds.lower, bounds.upper));
      previous = stages.back().difficulty;
      break;
    }
  }
  return stages;
}

std::vector<MeasuredStage> LargeCubeStages(int cubeSize, Draws& draws) {
  std::set<std::string> seen;
  std::vector<MeasuredStage> stages;
  int previous = 1;
  for (int stage = 1; stage <= kStageCount; ++stage) {
    const int least = std::max(previous, AimedDifficulty(cubeSize, stage));
    for (int attempt = 0;; ++attempt) {
      std::vector<int> codes = DrawAxisChangingShuffle(cubeSize, least + attempt / kDrawsPerLength, draws);
      CubeLayout layout(cubeSize);
      for (const int code : codes) layout.Turn(code);
      // The insert both tests and records the layout, so an accepted layout is marked as used
      // right here.
      if (layout.LooksSolved() || !seen.insert(layout.OrientationFreeKey()).second) continue;
      const int length = static_cast<int>(codes.size());
      stages.push_back(Measured(cubeSize, stage, std::move(codes), 0, length));
      previous = length;
      break;
    }
  }
  return stages;
}

}  // namespace

std::vector<int> DrawAxisChangingShuffle(int cubeSize, int length, Draws& draws) {
  std::vector<int> codes;
  int lastAxis = -1;
  while (static_cast<int>(codes.size()) < length) {
    const int axis = draws.Int(0, 2);
    if (axis == lastAxis) continue;
    // A code is axis * 18, plus 9 for the second direction, plus the layer from 1: axis 1, second
    // direction, layer 3 is 18 + 9 + 3 = 30.
    codes.push_back(axis * 18 + draws.Int(0, 1) * 9 + draws.Int(1, cubeSize));
    lastAxis = axis;
  }
  return codes;
}

std::vector<MeasuredStage> MakeStages(int cubeSize) {
  // Each size has its own seed, so its table comes out the same whichever other sizes are made.
  Draws draws(kStageSeed + static_cast<std::uint32_t>(cubeSize));
  if (cubeSize == 2) return TwoCubeStages(draws);
  if (cubeSize == 3) return ThreeCubeStages(draws);
  return LargeCubeStages(cubeSize, draws);
}

std::string StageTableText(int cubeSize, const std::vector<MeasuredStage>& stages) {
  std::string text = "stage,size,shuffle,moves,twoStar,threeStar,file,shuffleData,warning\n";
  int stage = 0;
  for (const MeasuredStage& s : stages) {
    // The stage number is the place in the vector, so the stages must come in order.
    ++stage;
    text += std::to_string(stage) + "," + std::to_string(cubeSize) + "," + std::to_string(s.difficulty) + "," +
            std::to_string(s.terms.moveCount) + "," + std::to_string(s.terms.twoStar) + "," +
            std::to_string(s.terms.threeStar) + "," + std::to_string(stage) + "," +
            game::FormatShuffleString(s.shuffle) + "," + std::to_string(s.terms.warningNum) + "\n";
  }
  return text;
}

}  // namespace tools
