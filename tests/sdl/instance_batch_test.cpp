/*
 * Checks which part of an instance list has to be sent again, given the list sent before. Small
 * lists that differ only in red go through the comparison in pairs, and the resulting range is
 * matched against a table.
 */
#include "platform/sdl/instance_batch.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::sdl::MeshInstance;

// Instances told apart by their colour's red channel.
std::vector<MeshInstance> Instances(std::initializer_list<float> reds) {
  std::vector<MeshInstance> instances;
  for (float red : reds) {
    // Value-initialised, so the remaining fields match and equal reds make equal instances.
    MeshInstance instance{};
    instance.color.r = red;
    instances.push_back(instance);
  }
  return instances;
}

TEST(InstanceBatchTest, SendsOnlyTheSpanOfChangedInstances) {
  const struct {
    const char* name;
    std::vector<MeshInstance> next, previous;
    // The range is half-open and a single span: {9, 2, 9} against {1, 2, 3} gives 0 to 3,
    // unchanged middle included. With nothing to send, both ends equal the new list's size, as in
    // 2, 2 after shrinking to two.
    std::size_t first, end;
  } cases[] = {
      {"nothing on the GPU yet", Instances({1, 2, 3}), {}, 0, 3},
      {"unchanged", Instances({1, 2, 3}), Instances({1, 2, 3}), 3, 3},
      {"one in the middle", Instances({1, 9, 3}), Instances({1, 2, 3}), 1, 2},
      {"the first and the last", Instances({9, 2, 9}), Instances({1, 2, 3}), 0, 3},
      {"fewer, the rest the same", Instances({1, 2}), Instances({1, 2, 3}), 2, 2},
      {"fewer and one changed", Instances({1, 9}), Instances({1, 2, 3}), 1, 2},
      // The GPU holds nothing past the old end, even where the tail repeats.
      {"more", Instances({1, 2, 3, 3}), Instances({1, 2, 3}), 3, 4},
      {"more and one changed", Instances({9, 2, 3, 4}), Instances({1, 2, 3}), 0, 4},
      {"none", {}, Instances({1}), 0, 0},
  };
  for (const auto& c : cases) {
    const auto range = platform::sdl::FindChangedRange(c.next, c.previous);
    EXPECT_EQ(range.first, c.first) << c.name;
    EXPECT_EQ(range.end, c.end) << c.name;
  }
}

}  // namespace
