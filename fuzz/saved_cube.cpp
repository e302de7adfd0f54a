// The map tool's saved cubes and home layouts. The first byte picks the cube
// size, whose cubie count the reader is given; the rest is the file.

#include <array>

#include "fuzz/lib/fuzz_input.h"
#include "play/map_tool_files.h"

namespace {

// Cubies of the sizes 2..8: every cubie of the shell.
constexpr std::array<int, 7> kCubieCounts{8, 26, 56, 98, 152, 218, 296};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const int cubieCount = kCubieCounts[data[0] % kCubieCounts.size()];
  const std::string_view text = fuzz::Text(data + 1, size - 1);
  if (const auto saved = game::ReadSavedCube(text, cubieCount)) {
    fuzz::Expect(saved->children.size() == static_cast<std::size_t>(cubieCount), "a saved cube has every cubie");
    game::LayoutKey(saved->children);
  }
  if (const auto home = game::ReadHomeLayout(text, cubieCount)) game::LayoutKey(*home);
  game::IsPlainFileName(text);
  return 0;
}
