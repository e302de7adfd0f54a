// "stageSelect.xml": read, and written back over the same text.

#include "data/stage_tables.h"
#include "fuzz/lib/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  // Input with no readable kind falls back to 0, so the writer also runs over malformed text and
  // its output must still read.
  const int kind = game::ReadStageSelectKind(text).value_or(0);
  const std::string written = game::StageSelectText(kind, text);
  fuzz::Expect(game::ReadStageSelectKind(written).has_value(), "a written stage-select file reads");
  return 0;
}
