// The save file "basicData.xml": read into the saved progress, written back
// over the same text, and merged as a cloud copy.

#include "data/save_file.h"

#include "data/cloud_merge.h"
#include "fuzz/lib/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  game::SavedProgress progress;
  game::ReadSaveFileText(text, progress);
  const std::string written = game::UpdatedSaveFileText(text, progress);
  fuzz::Expect(game::ReadSaveFileText(written, progress).whole, "an updated save file reads whole");
  game::SavedProgress whole;
  game::ReadWholeSaveFileText(text, whole);
  game::MergeCloudCopy(text, whole);
  return 0;
}
