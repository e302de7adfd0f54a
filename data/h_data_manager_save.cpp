// The store's save-file operations: reading at start-up, writing whole after
// each change, the cloud save and the merge of the copy it delivers.

#include "data/cloud_merge.h"
#include "data/device_identifier.h"
#include "data/file_notices.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/save_file.h"
#include "data/session.h"
#include "platform/engine.h"
#include "platform/files.h"

namespace game {
namespace {
constexpr const char* kLogArea = "save";

void WarnCopyIsNoSave(platform::Engine& engine, const std::string& path) {
  engine.log().Warning(kLogArea, "the cloud copy " + path + " is no save file; nothing merged");
}
}  // namespace

void hDataManager::LoadData() {
  const platform::FileRead file = platform::ReadFileChecked(savePath_, platform::file_caps::kSave);
  if (file.state == platform::FileState::kAbsent) {
    firstUse_ = true;
    return;
  }
  if (file.state != platform::FileState::kRead || !ReadWholeSaveFileText(file.text, progress_)) RecoverSave(file);
  // An identifier with an empty first group keeps the short form it has.
  if (!progress_.uuid.empty() && progress_.uuid.front() != '-') shortIdentifier_ = ShortIdentifier(progress_.uuid);
}

bool hDataManager::SaveData() {
  if (!saveFileRead_) {
    savePending_ = true;
    return false;
  }
  if (saveBlocked_) return false;
  const platform::FileRead existing = platform::ReadFileChecked(savePath_, platform::file_caps::kSave);
  const DataElements elements = ReadDataElements(existing.text);
  const bool absent = existing.state == platform::FileState::kAbsent;
  if (!absent && !elements.whole && !damagedSaveKept_ && !SetAsideSave()) return false;
  std::string text;
  if (absent) {
    text = NewSaveFileText(progress_);
    skinInUse_ = SkinInUse(progress_, skinInUse_);
  } else {
    text = UpdatedSaveFileText(elements.whole ? elements : DataElements{}, progress_);
  }
  // A damaged file just kept aside does not become a kept good save.
  const bool goodExisting = elements.whole && !damagedSaveKept_;
  if (platform::WriteFileKeepingCopies(savePath_, text, goodExisting ? kKeptSaves : 0)) {
    damagedSaveKept_ = false;
    // Only the bytes just written go up: after a failed write the file holds an older save.
    if (CurrentSession(engine()).signedIn) GooSavedGame();
    return true;
  }
  ReportFailedSave();
  return false;
}

void hDataManager::GooSavedGame() {
  if (!cloudUploads_.MayUpload(engine().log())) return;
  if (const std::optional<std::string> text = platform::ReadFileIfPresent(savePath_, engine().log(), kLogArea)) {
    engine().native().mySavedGameSave(*text);
  }
}

void hDataManager::CompareData() {
  if (!saveFileRead_) {
    mergePending_ = true;
    return;
  }
  const std::optional<std::string> copy = platform::ReadFileIfPresent(cloudCopyPath_, engine().log(), kLogArea);
  if (copy && !MergeCloudCopy(*copy, progress_)) WarnCopyIsNoSave(engine(), cloudCopyPath_);
}

void hDataManager::NativeLoadData(const std::string& data) {
  if (!data.empty()) platform::WriteFileOrWarn(cloudCopyPath_, data, engine().log(), kLogArea);
  // Merged from the text itself: after a failed write the native copy is an older one.
  if (saveFileRead_) {
    MergeCloudCopyOfRun(data);
  } else {
    earlyCloudCopies_.push_back(data);
  }
  SaveData();
}

void hDataManager::NativeCloudSaveFailed(const std::string&) {
  if (cloudFailureTold_) return;
  cloudFailureTold_ = true;
  engine().log().Info(kLogArea, "the cloud did not take a save; the player is told once");
  engine().notices().Post(file_notices::CloudSaveFailed());
}

void hDataManager::MergeCloudCopyOfRun(const std::string& copy) {
  if (copy.empty() || MergeCloudCopy(copy, progress_)) return cloudUploads_.Open();
  WarnCopyIsNoSave(engine(), cloudCopyPath_);
  cloudUploads_.KeepDamagedCopy(engine().log());
}

}  // namespace game
