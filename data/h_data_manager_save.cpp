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

void WarnCopyIsNoSave(hDataManager& store) {
  store.engine().log().Warning(kLogArea,
                               "the cloud copy " + store._fullPath_native + " is no save file; nothing merged");
}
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
  // Only the bytes just written go up: after a failed write the file holds an older save.
  if (platform::WriteFileOrWarn(_fullPath, text, engine().log(), kLogArea) && bIsGoogleSign) GooSavedGame();
}

void hDataManager::GooSavedGame() {
  if (!cloudUploads_.MayUpload(engine().log())) return;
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
  if (copy && !MergeCloudCopy(*copy, *this)) WarnCopyIsNoSave(*this);
}

void hDataManager::NativeLoadData(const std::string& data) {
  if (!data.empty()) platform::WriteFileOrWarn(_fullPath_native, data, engine().log(), kLogArea);
  // Merged from the text itself: after a failed write the native copy is an older one.
  if (saveFileRead_) {
    MergeCloudCopyOfRun(data);
  } else {
    earlyCloudCopies_.push_back(data);
  }
  SaveData();
}

void hDataManager::MergeCloudCopyOfRun(const std::string& copy) {
  if (copy.empty() || MergeCloudCopy(copy, *this)) return cloudUploads_.Open();
  WarnCopyIsNoSave(*this);
  cloudUploads_.KeepDamagedCopy(engine().log());
}

}  // namespace game
