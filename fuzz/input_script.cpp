// Input scripts (--script): parsed, then played into a headless game.

#include "platform/input_script.h"

#include <limits>
#include <string>

#include "fuzz/lib/fuzz_input.h"
#include "platform/headless/headless_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::headless::HeadlessGame game;
  std::string error;
  auto events = platform::ParseInputScript(fuzz::Text(data, size), error);
  if (!events) return 0;
  platform::ScriptPlayer player(std::move(*events));
  // Every event at once, a frame after each: a script's times may lie far ahead.
  for (const platform::ScriptEvent& event : player.TakeDue(std::numeric_limits<double>::infinity())) {
    platform::ApplyScriptEvent(event, game);
    game.RunFrames(1);
  }
  return 0;
}
