#pragma once
// The one source of randomness. Tests seed it or script it.

#include <cstdint>
#include <random>

namespace platform {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // Uniform integer in [minInclusive, maxExclusive); returns min when the range is empty.
  virtual int Range(int minInclusive, int maxExclusive) = 0;
  // Uniform float in [minInclusive, maxInclusive].
  virtual float Range(float minInclusive, float maxInclusive) = 0;
};

class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : generator_(seed) {}
  int Range(int minInclusive, int maxExclusive) override;
  float Range(float minInclusive, float maxInclusive) override;

 private:
  std::mt19937 generator_;
};

}  // namespace platform
