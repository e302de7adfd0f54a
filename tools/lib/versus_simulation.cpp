/*
 * Runs one race with two records kept in step: a list of move codes still to undo, and the cube's
 * sticker colours. Each step takes the list's last code, turns its inverse on the cube, and either
 * record can end the race. The summary plays many races from one seeded source of draws, so each
 * race's result depends on the draws the earlier ones used up.
 */
#include "tools/lib/versus_simulation.h"

#include <algorithm>
#include <array>

#include "core/move_code.h"
#include "tools/lib/cube_layout.h"
#include "versus/ai_rules.h"

namespace tools {
namespace {

constexpr double kOpponentStartSeconds = 5.0;
constexpr double kGaugeStart = 30.0;
constexpr double kGaugePerSecond = 0.1;
constexpr int kRaceSize = 3;
constexpr std::size_t kFacePlaces = static_cast<std::size_t>(kRaceSize) * kRaceSize;
constexpr std::size_t kPlaces = 6 * kFacePlaces;

// The opponent's cube, as colours by sticker place: a turn is one lookup table.
class RaceCube {
 public:
  explicit RaceCube(const std::vector<int>& shuffle) {
    const CubeLayout solved(kRaceSize);
    const std::string key = solved.StickerKey();
    std::copy(key.begin(), key.end(), colours_.begin());
    for (const int code : shuffle) Turn(code);
  }
  void Turn(int code) {
    // Built on the first turn and shared by all cubes, so a turn costs 54 copies instead of a new
    // layout.
    static const std::vector<std::vector<int>> kMoves = [] {
      std::vector<std::vector<int>> moves;
      for (int c = 0; c <= game::kHighestMoveCode; ++c) moves.push_back(CubeLayout(kRaceSize).PlaceMoves(c));
      return moves;
    }();
    if (code < 0 || code > game::kHighestMoveCode) return;
    std::array<char, kPlaces> turned{};
    const std::vector<int>& to = kMoves[static_cast<std::size_t>(code)];
    // Needs a second array: writing in place would overwrite colours not yet moved.
    for (std::size_t place = 0; place < kPlaces; ++place) turned[static_cast<std::size_t>(to[place])] = colours_[place];
    colours_ = turned;
  }
  bool LooksSolved() const {
    for (std::size_t place = 0; place < kPlaces; ++place) {
      // Compares with the first sticker of the same face: place 13 is checked against 13 - 4 = 9.
      if (colours_[place] != colours_[place - place % kFacePlaces]) return false;
    }
    return true;
  }

 private:
  std::array<char, kPlaces> colours_{};
};

}  // namespace

std::optional<double> SimulateOpponentFinish(const std::vector<int>& shuffle, Draws& draws) {
  std::vector<int> entries = shuffle;
  RaceCube cube(shuffle);
  double now = kOpponentStartSeconds + draws.Real(0.5, 2.0);
  while (now < kVersusTimeLimitSeconds) {
    const double gauge = kGaugeStart - now * kGaugePerSecond;
    if (draws.Int(1, 100) > game::AiSuccessPercent(static_cast<float>(gauge))) {
      // The pair only joins the list; the cube turns as its entries are undone, so a detour can
      // cost two more steps.
      const auto [inverse, wrong] = game::DetourPair(draws.Int(1, 6), draws.Int(1, 3));
      entries.push_back(inverse);
      entries.push_back(wrong);
    }
    // Reached only on the first step, with an empty shuffle and no detour.
    if (entries.empty()) return now;
    // The entry being undone is still on the list when the step checks it.
    const bool last = entries.size() < 2;
    cube.Turn(game::InverseMoveCode(entries.back()).value_or(entries.back()));
    entries.pop_back();
    if (last || cube.LooksSolved()) return now;
    now += draws.Real(0.5, 1.5);
  }
  return std::nullopt;
}

FinishSummary SummariseFinishes(const std::vector<std::vector<int>>& shuffles, int games, std::uint32_t seed) {
  Draws draws(seed);
  std::vector<double> times;
  times.reserve(static_cast<std::size_t>(std::max(games, 0)));
  for (int game = 0; game < games; ++game) {
    const std::vector<int>& shuffle = shuffles[static_cast<std::size_t>(game) % shuffles.size()];
    // An unfinished race counts as 301 s, so it sorts behind every finished one and fails the
    // limit test below.
    times.push_back(SimulateOpponentFinish(shuffle, draws).value_or(kVersusTimeLimitSeconds + 1.0));
  }
  std::sort(times.begin(), times.end());
  FinishSummary summary;
  summary.finishedShare = static_cast<double>(std::count_if(times.begin(), times.end(),
                                                            [](double t) { return t <= kVersusTimeLimitSeconds; })) /
                          games;
  for (const double q : {0.10, 0.25, 0.50}) {
    // The index rounds down: for 20000 games the 25 % mark is 4999.75, so entry 4999.
    const double t = times[static_cast<std::size_t>(q * (games - 1))];
    summary.finishQuantiles.push_back(t <= kVersusTimeLimitSeconds ? t : -1.0);
  }
  return summary;
}

}  // namespace tools
