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
  const platform::FileRead file = platform::ReadFileChecked(_fullPath, platform::file_caps::kSave);
  if (file.state == platform::FileState::kAbsent) {
    isFirstUse = true;
    return;
  }
  if (file.state != platform::FileState::kRead || !ReadWholeSaveFileText(file.text, *this)) RecoverSave(file);
}

void hDataManager::SaveData() {
  if (!saveFileRead_) {
    savePending_ = true;
    return;
  }
  if (saveBlocked_) return;
  const platform::FileRead existing = platform::ReadFileChecked(_fullPath, platform::file_caps::kSave);
  const DataElements elements = ReadDataElements(existing.text);
  const bool absent = existing.state == platform::FileState::kAbsent;
  if (!absent && !elements.whole && !damagedSaveKept_ && !SetAsideSave()) return;
  std::string text;
  if (absent) {
    text = NewSaveFileText(*this);
    iCurrentCubeType = SkinInUse(*this, iCurrentCubeType);
  } else {
    text = UpdatedSaveFileText(elements.whole ? elements : DataElements{}, *this);
  }
  if (platform::WriteFileKeepingCopies(_fullPath, text, elements.whole ? kKeptSaves : 0)) {
    damagedSaveKept_ = false;
  } else {
    ReportFailedSave();
  }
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
