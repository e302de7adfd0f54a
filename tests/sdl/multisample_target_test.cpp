// How many samples per pixel the frame asks for: what the player set, else
// none on a software renderer (each sample costs the processor) and four on
// a graphics card.

#include "platform/sdl/multisample_target.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace {

struct SamplesCase {
  const char* name;
  int asked;
  std::string_view renderer;
  int expected;
};

void PrintTo(const SamplesCase& c, std::ostream* out) { *out << c.name; }

class ChosenSamplesTest : public ::testing::TestWithParam<SamplesCase> {};

TEST_P(ChosenSamplesTest, FollowsThePlayerElseTheRenderer) {
  const SamplesCase& c = GetParam();
  EXPECT_EQ(platform::sdl::ChosenSamples(c.asked, c.renderer), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChosenSamplesTest,
    ::testing::Values(SamplesCase{"CardByDefault", -1, "AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", 4},
                      SamplesCase{"LlvmpipeByDefault", -1, "llvmpipe (LLVM 15.0.6, 256 bits)", 0},
                      SamplesCase{"SoftpipeByDefault", -1, "softpipe", 0},
                      SamplesCase{"SwiftShaderByDefault", -1, "Google SwiftShader", 0},
                      SamplesCase{"UnnamedRendererByDefault", -1, "", 4},
                      SamplesCase{"PlayerTurnsItOnInSoftware", 4, "llvmpipe (LLVM 15.0.6, 256 bits)", 4},
                      SamplesCase{"PlayerTurnsItOffOnACard", 0, "AMD Radeon RX 6600", 0},
                      SamplesCase{"PlayerAsksForEight", 8, "AMD Radeon RX 6600", 8}),
    ::testing::PrintToStringParamName());

}  // namespace
