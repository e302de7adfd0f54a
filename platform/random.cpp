/*
 * Draws uniform numbers from one generator, so a result depends on the seed and on the draws
 * before it.
 */
#include "platform/random.h"

namespace platform {

int SeededRandom::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(generator_);
}

float SeededRandom::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  const float unit = std::uniform_real_distribution<float>(0.0f, 1.0f)(generator_);
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

}  // namespace platform
