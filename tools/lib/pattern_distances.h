#pragma once
// Breadth-first distances from one state over a space of numbered states,
// for the pattern databases of the solvers. Every move has an inverse among
// the moves, so a deep level can be found from the unreached side: a state is
// one further when any neighbour is at the level just done.

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace tools {

inline constexpr std::uint8_t kUnreachedState = 0xFF;

// `next(state, move)` for move 0 .. moves - 1; runs on up to `threads` threads.
template <typename Next>
std::vector<std::uint8_t> BreadthFirstDistances(std::size_t size, std::size_t root, int moves, Next next,
                                                unsigned threads) {
  std::vector<std::uint8_t> distance(size, kUnreachedState);
  distance[root] = 0;
  std::size_t reached = 1;
  threads = std::max(1u, threads);
  for (std::uint8_t depth = 0; reached < size; ++depth) {
    // Backward, a state may look at this level's newcomers: those are
    // depth + 1, never depth, so the level stays exact on any thread.
    const bool fromUnreached = reached > size / 3;
    std::atomic<std::size_t> found{0};
    const auto work = [&](std::size_t begin, std::size_t end) {
      std::size_t mine = 0;
      for (std::size_t state = begin; state < end; ++state) {
        std::atomic_ref<std::uint8_t> here(distance[state]);
        const std::uint8_t d = here.load(std::memory_order_relaxed);
        if (fromUnreached) {
          if (d != kUnreachedState) continue;
          for (int move = 0; move < moves; ++move) {
            if (std::atomic_ref<std::uint8_t>(distance[next(state, move)]).load(std::memory_order_relaxed) == depth) {
              here.store(static_cast<std::uint8_t>(depth + 1), std::memory_order_relaxed);
              ++mine;
              break;
            }
          }
        } else if (d == depth) {
          for (int move = 0; move < moves; ++move) {
            std::atomic_ref<std::uint8_t> to(distance[next(state, move)]);
            std::uint8_t expected = kUnreachedState;
            if (to.compare_exchange_strong(expected, static_cast<std::uint8_t>(depth + 1), std::memory_order_relaxed))
              ++mine;
          }
        }
      }
      found += mine;
    };
    std::vector<std::thread> pool;
    const std::size_t chunk = (size + threads - 1) / threads;
    for (unsigned t = 0; t < threads; ++t)
      pool.emplace_back(work, std::min(size, t * chunk), std::min(size, (t + 1) * chunk));
    for (std::thread& thread : pool) thread.join();
    if (found == 0) break;
    reached += found;
  }
  return distance;
}

}  // namespace tools
