#pragma once
// A random source that returns scripted integers and records the ranges asked
// for, so a test can pin which entry a uniform draw picks.

#include <deque>
#include <utility>
#include <vector>

#include "platform/random.h"

namespace game::testing {

class ScriptedRandom : public platform::RandomSource {
 public:
  explicit ScriptedRandom(std::vector<int> values) : values_(values.begin(), values.end()) {}
  int Range(int minInclusive, int maxExclusive) override {
    ranges.emplace_back(minInclusive, maxExclusive);
    if (values_.empty()) return minInclusive;
    const int value = values_.front();
    values_.pop_front();
    return value;
  }
  float Range(float minInclusive, float) override { return minInclusive; }

  std::vector<std::pair<int, int>> ranges;

 private:
  std::deque<int> values_;
};

}  // namespace game::testing
