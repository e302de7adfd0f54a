#include "tools/lib/stage_maker.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <optional>
#include <set>
#include <thread>

#include "core/shuffle_string.h"
#include "tools/lib/cube_layout.h"
#include "tools/lib/cubies.h"
#include "tools/lib/three_cube_solver.h"
#include "tools/lib/two_cube_distances.h"

namespace tools {
namespace {

constexpr std::uint32_t kStageSeed = 20240601;
// Positions the 3x3x3 search may visit to prove one candidate's optimum (a
// few seconds); a candidate it cannot prove is passed over for the next.
constexpr std::int64_t kThreeCubeBudget = 400'000'000;
// Candidates of one distance before it is taken as used up.
constexpr int kThreeCubeCandidates = 20000;
constexpr unsigned kMostThreads = 8;
// Draws at one length before a larger cube's shuffle grows by a move.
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

// The 3x3x3 candidates of one stage, each drawn from the stage's own seed:
// turns that change axis every turn, as many as the distance aimed at.
class ThreeCubeCandidates {
 public:
  // Stage 1 draws from the size's own seed, as every size does.
  ThreeCubeCandidates(const ThreeCubeSolver& solver, int stage)
      : solver_(solver), draws_(kStageSeed + 3u + 1000u * static_cast<std::uint32_t>(stage - 1)) {}

  // The next candidate whose optimum is proven to be `distance`, after at most
  // `tries` draws; its shuffle is one of its shortest ways.
  std::optional<std::vector<int>> Next(int distance, int tries) {
    for (int attempt = 0; attempt < tries; ++attempt) {
      std::vector<int> codes = DrawAxisChangingShuffle(3, distance, draws_);
      const ThreeCubeBounds bounds = solver_.Solve(CubiesAfter(3, codes), distance, kThreeCubeBudget);
      if (bounds.lower == distance) return codes;
    }
    return std::nullopt;
  }

 private:
  const ThreeCubeSolver& solver_;
  Draws draws_;
};

std::vector<MeasuredStage> ThreeCubeStages() {
  const ThreeCubeSolver solver(ThreeCubeSolver::Tables::kStrong);
  // Each stage's first proven candidate, found on several threads at once;
  // the stages are then taken in order, drawing on where one repeats another.
  std::vector<ThreeCubeCandidates> candidates;
  std::vector<std::optional<std::vector<int>>> first(kStageCount);
  for (int stage = 1; stage <= kStageCount; ++stage) candidates.emplace_back(solver, stage);
  std::atomic<int> nextStage{0};
  const auto work = [&] {
    for (int i = nextStage++; i < kStageCount; i = nextStage++)
      first[static_cast<std::size_t>(i)] =
          candidates[static_cast<std::size_t>(i)].Next(AimedDifficulty(3, i + 1), kThreeCubeCandidates);
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < std::min(kMostThreads, std::max(1u, std::thread::hardware_concurrency())); ++t)
    pool.emplace_back(work);
  for (std::thread& thread : pool) thread.join();

  std::set<Cubies> seen;
  std::vector<MeasuredStage> stages;
  int previous = 1;
  for (int stage = 1; stage <= kStageCount; ++stage) {
    int distance = std::max(previous, AimedDifficulty(3, stage));
    std::optional<std::vector<int>> codes =
        distance == AimedDifficulty(3, stage)
            ? first[static_cast<std::size_t>(stage - 1)]
            : candidates[static_cast<std::size_t>(stage - 1)].Next(distance, kThreeCubeCandidates);
    for (int tries = 0; !codes || seen.contains(CubiesAfter(3, *codes)); ++tries) {
      if (tries >= kThreeCubeCandidates) {
        std::fprintf(stderr, "3x3x3 stage %d: no unused position at distance %d; one further\n", stage, distance);
        ++distance;
        tries = 0;
      }
      codes = candidates[static_cast<std::size_t>(stage - 1)].Next(distance, 1);
    }
    seen.insert(CubiesAfter(3, *codes));
    stages.push_back(Measured(3, stage, std::move(*codes), distance, distance));
    previous = distance;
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
  Draws draws(kStageSeed + static_cast<std::uint32_t>(cubeSize));
  if (cubeSize == 2) return TwoCubeStages(draws);
  if (cubeSize == 3) return ThreeCubeStages();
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
