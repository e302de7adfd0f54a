// The store's save-file operations: reading at start-up, writing whole after
// each change, the cloud save and the merge of the copy it delivers.

#include "data/cloud_merge.h"
#include "data/h_data_manager.h"
#include "data/save_file.h"
#include "platform/engine.h"
#include "platform/files.h"

namespace game {

void hDataManager::LoadData() {
  const std::optional<std::string> text = platform::ReadTextFile(_fullPath);
  if (!text) {
    isFirstUse = true;
    return;
  }
  // A file that does not read keeps every start value; the next save rewrites it whole.
  ReadSaveFileText(*text, *this);
}

void hDataManager::SaveData() {
  if (!saveFileRead_) {
    savePending_ = true;
    return;
  }
  const std::optional<std::string> existing = platform::ReadTextFile(_fullPath);
  std::string text;
  if (existing) {
    text = UpdatedSaveFileText(*existing, *this);
  } else {
    text = NewSaveFileText(*this);
    iCurrentCubeType = SkinInUse(*this, iCurrentCubeType);
  }
  platform::WriteFileAtomic(_fullPath, text);
  if (bIsGoogleSign) GooSavedGame();
}

void hDataManager::GooSavedGame() {
  if (const std::optional<std::string> text = platform::ReadTextFile(_fullPath)) {
    engine().native().mySavedGameSave(*text);
  }
}

void hDataManager::CompareData() {
  if (!saveFileRead_) {
    mergePending_ = true;
    return;
  }
  if (const std::optional<std::string> copy = platform::ReadTextFile(_fullPath_native)) MergeCloudCopy(*copy, *this);
}

void hDataManager::NativeLoadData(const std::string& data) {
  platform::WriteFileAtomic(_fullPath_native, data);
  CompareData();
  SaveData();
}

}  // namespace game
