// The store's answers to a save file that does not read or write: the file is
// kept, what can be read is used, and the player is told once.

#include "data/file_notices.h"
#include "data/h_data_manager.h"
#include "data/save_file.h"
#include "platform/engine.h"
#include "platform/files.h"

namespace game {
namespace {
// Rebuilds progress_ when the save file is damaged and decides whether later saves may replace
// that file. LoadData calls RecoverSave when the save does not read whole; SaveData calls
// SetAsideSave when it meets such a file just before writing. Both depend on KeepDamagedSave, and
// if it fails BlockSaves ends saving. The flags damagedSaveKept_ and saveBlocked_ carry the result
// to SaveData.
constexpr const char* kLogArea = "save";

std::string JoinNames(const std::vector<std::string>& names) {
  std::string joined;
  // The separator goes in front of a name once something is joined: Gold and Item give "Gold,
  // Item".
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}
}  // namespace

void hDataManager::RecoverSave(const platform::FileRead& file) {
  // The newest good kept save first, then what the damaged file still holds over it.
  std::optional<std::filesystem::path> base;
  for (int number = 1; number <= kKeptSaves && !base; ++number) {
    const std::filesystem::path kept = platform::KeptCopyPath(savePath_, number);
    const platform::FileRead copy = platform::ReadFileChecked(kept, platform::file_caps::kSave);
    if (copy.state == platform::FileState::kRead && ReadWholeSaveFileText(copy.text, progress_)) base = kept;
  }
  SaveFileReading reading;
  // This must follow the loop: what the damaged file still yields replaces the values of the older
  // kept copy.
  if (file.state == platform::FileState::kRead) reading = ReadSaveFileText(file.text, progress_);
  const int values = reading.values;
  std::string what = platform::DescribeFailedRead(savePath_, file);
  if (!reading.unread.empty()) what += " (values that do not read: " + JoinNames(reading.unread) + ")";
  what += "; " + std::to_string(values) + " values read from it over " +
          (base ? base->filename().string() : "the start values");
  const std::optional<std::filesystem::path> kept = KeepDamagedSave();
  // Without a kept copy a later write would destroy the damaged original, so saving stops; the
  // recovered values still serve this run from progress_.
  if (!kept) {
    BlockSaves(what);
    return;
  }
  engine().log().Warning(kLogArea, what + platform::DescribeKept(kept));
  savePending_ = true;
  engine().notices().Post(file_notices::DamagedSave(values, base.has_value()));
}

std::optional<std::filesystem::path> hDataManager::KeepDamagedSave() {
  std::optional<std::filesystem::path> kept =
      platform::SetAsideDamaged(savePath_, engine().log(), kLogArea, platform::SetAside::kLinkUntilReplaced);
  // While this is true, SaveData neither sets the damaged file aside again nor counts it among the
  // good kept saves; a successful write clears it.
  damagedSaveKept_ = kept.has_value();
  return kept;
}

bool hDataManager::SetAsideSave() {
  const std::optional<std::filesystem::path> kept = KeepDamagedSave();
  if (!kept) {
    BlockSaves(savePath_ + " no longer reads");
    return false;
  }
  engine().log().Warning(kLogArea,
                         savePath_ + " no longer reads; the fields are saved whole" + platform::DescribeKept(kept));
  return true;
}

void hDataManager::BlockSaves(const std::string& what) {
  saveBlocked_ = true;
  engine().ReportSaveFailure();
  engine().log().Error(kLogArea, what + "; it is left as it is and progress is not saved this run");
  engine().notices().Post(file_notices::SaveLeftAlone());
}

void hDataManager::ReportFailedSave() {
  engine().log().Warning(kLogArea, "cannot write " + savePath_);
  engine().ReportSaveFailure();
  // The log line and the engine's report repeat with each failure; only the notice is held to one.
  if (saveFailureTold_) return;
  saveFailureTold_ = true;
  engine().notices().Post(file_notices::SaveFailed());
}

}  // namespace game
