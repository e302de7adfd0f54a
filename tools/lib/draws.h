#pragma once
// Reproducible draws for the table maker: the raw output of std::mt19937 is
// the same everywhere, the standard distributions are not.

#include <cstdint>
#include <random>

namespace tools {

class Draws {
 public:
  explicit Draws(std::uint32_t seed) : engine_(seed) {}
  // Uniform integer in [low, high].
  int Int(int low, int high) { return low + static_cast<int>(engine_() % static_cast<std::uint32_t>(high - low + 1)); }
  // Uniform real in [low, high].
  double Real(double low, double high) { return low + (high - low) * (static_cast<double>(engine_()) / 4294967295.0); }

 private:
  std::mt19937 engine_;
};

}  // namespace tools
