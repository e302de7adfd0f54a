// The save file "basicData.xml": read into the store, written back over the
// same text, and merged as a cloud copy.

#include "data/save_file.h"

#include "data/cloud_merge.h"
#include "data/h_data_manager.h"
#include "fuzz/lib/fuzz_input.h"
#include "platform/headless/headless_game.h"

namespace {

game::hDataManager& Store() {
  static platform::headless::HeadlessGame game;
  static game::hDataManager& store = game::hDataManager::getInstance(game.engine());
  return store;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  game::hDataManager& store = Store();
  store.ResetStartValues();
  game::ReadSaveFileText(text, store);
  const std::string written = game::UpdatedSaveFileText(text, store);
  fuzz::Expect(game::ReadSaveFileText(written, store).whole, "an updated save file reads whole");
  store.ResetStartValues();
  game::ReadWholeSaveFileText(text, store);
  game::MergeCloudCopy(text, store);
  return 0;
}
