/*
 * Splits the codes into runs about one axis, nets the turns of each layer and adds the cheapest
 * cost of each run.
 */
#include "tools/lib/merged_length.h"

#include <algorithm>
#include <array>

namespace tools {
namespace {

constexpr int kLastCode = 53;
constexpr int kMaxSize = 8;

// Quarter turns needed for a net turn of `quarters` (mod 4) of one layer.
int QuarterCost(int quarters) {
  // The second modulo handles negatives: -1 becomes 3, one turn back.
  const int net = ((quarters % 4) + 4) % 4;
  return net == 2 ? 2 : net == 0 ? 0 : 1;
}

int RunCost(const std::array<int, kMaxSize + 1>& net, int cubeSize) {
  int best = -1;
  // Turning all layers alike is free: nets 1, 1, 0 cost 2 as they stand, but 1 after a whole turn
  // of 1.
  for (int whole = 0; whole < 4; ++whole) {
    int cost = 0;
    for (int layer = 1; layer <= cubeSize; ++layer) cost += QuarterCost(net[layer] - whole);
    best = best < 0 ? cost : std::min(best, cost);
  }
  return best;
}

}  // namespace

int MergedLength(int cubeSize, const std::vector<int>& codes) {
  int length = 0;
  int axis = -1;
  std::array<int, kMaxSize + 1> net{};
  for (const int code : codes) {
    const int layer = code % 9;
    if (code < 0 || code > kLastCode || layer < 1 || layer > cubeSize) continue;
    if (code / 18 != axis) {
      if (axis >= 0) length += RunCost(net, cubeSize);
      net.fill(0);
      axis = code / 18;
    }
    net[layer] += code % 18 < 9 ? 1 : -1;
  }
  // No axis change follows the last run.
  if (axis >= 0) length += RunCost(net, cubeSize);
  return length;
}

}  // namespace tools
