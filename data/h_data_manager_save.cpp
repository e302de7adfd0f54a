// The store's save-file operations: reading at start-up, writing whole after
// each change, the cloud save and the merge of the copy it delivers.

#include "data/cloud_merge.h"
#include "data/h_data_manager.h"
#include "data/save_file.h"
#include "platform/engine.h"
#include "platform/files.h"

namespace game {
namespace {
constexpr const char* kLogArea = "save";
}  // namespace

void hDataManager::LoadData() {
  const std::optional<std::string> text = platform::ReadFileIfPresent(_fullPath, engine().log(), kLogArea);
  if (!text) {
    isFirstUse = true;
    return;
  }
  // A file that does not read keeps every start value; the next save rewrites it whole.
  if (!ReadSaveFileText(*text, *this)) {
    engine().log().Warning(kLogArea, _fullPath + " is damaged; the game starts from its first values");
  }
}

void hDataManager::SaveData() {
  if (!saveFileRead_) {
    savePending_ = true;
    return;
  }
  const std::optional<std::string> existing = platform::ReadFileIfPresent(_fullPath, engine().log(), kLogArea);
  std::string text;
  if (existing) {
    text = UpdatedSaveFileText(*existing, *this);
  } else {
    text = NewSaveFileText(*this);
    iCurrentCubeType = SkinInUse(*this, iCurrentCubeType);
  }
  platform::WriteFileOrWarn(_fullPath, text, engine().log(), kLogArea);
  if (bIsGoogleSign) GooSavedGame();
}

void hDataManager::GooSavedGame() {
  if (const std::optional<std::string> text = platform::ReadFileIfPresent(_fullPath, engine().log(), kLogArea)) {
    engine().native().mySavedGameSave(*text);
  }
}

void hDataManager::CompareData() {
  if (!saveFileRead_) {
    mergePending_ = true;
    return;
  }
  const std::optional<std::string> copy = platform::ReadFileIfPresent(_fullPath_native, engine().log(), kLogArea);
  if (copy && !MergeCloudCopy(*copy, *this)) {
    engine().log().Warning(kLogArea, "the cloud copy " + _fullPath_native + " is no save file; nothing merged");
  }
}

void hDataManager::NativeLoadData(const std::string& data) {
  platform::WriteFileOrWarn(_fullPath_native, data, engine().log(), kLogArea);
  CompareData();
  SaveData();
}

}  // namespace game
