// The store's classic-record files, one per cube size and mission.

#include "data/file_notices.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "platform/files.h"

namespace game {
namespace {

// Keeps an unfinished classic game in a file of its own, apart from the main save, so that it can
// be resumed. Saving, loading, checking and removing all ask RecordPath first, and a pair without
// a file name touches no file. The load and the existence check share ReadRecordFile, which hands
// out only a record that reads whole. FinishClassicGame removes the file once the solve is saved.
constexpr const char* kLogArea = "records";

// The record's path; nothing for a pair that names no file.
std::optional<std::string> RecordPath(hDataManager& store, int cubeSize, int missionNum) {
  const std::optional<std::string> name = SimulationRecordFileName(cubeSize, missionNum);
  if (!name) return std::nullopt;
  return (store.engine().paths().dataDir / *name).string();
}

}  // namespace

void hDataManager::SaveSimulationTime(int hour, int min, int sec, int tick, int CubeSize,
                                      const std::string& shuffleData, int moveCount, int missionNum) {
  const std::optional<std::string> path = RecordPath(*this, CubeSize, missionNum);
  if (!path) {
    engine().log().Warning(kLogArea, "no classic record for size " + std::to_string(CubeSize) + ", mission " +
                                         std::to_string(missionNum) + "; the game is not kept");
    return;
  }
  const SimulationRecord record{hour, min, sec, tick, shuffleData, moveCount};
  // The old text is fetched before the write because SimulationRecordText takes it along with the
  // new record; when there is none, an empty text stands in.
  const std::string existing =
      platform::ReadFileIfPresent(*path, engine().log(), kLogArea, platform::file_caps::kSmall).value_or("");
  if (!platform::WriteFileOrWarn(*path, SimulationRecordText(record, existing), engine().log(), kLogArea)) {
    engine().ReportSaveFailure();
    engine().notices().Post(file_notices::SaveFailed());
  }
}

std::optional<SimulationRecord> hDataManager::ReadRecordFile(const std::string& path) {
  const platform::FileRead file = platform::ReadFileChecked(path, platform::file_caps::kSmall);
  if (file.state == platform::FileState::kAbsent) return std::nullopt;
  std::optional<SimulationRecord> record;
  if (file.state == platform::FileState::kRead) record = ReadWholeSimulationRecord(file.text);
  // A file that could not be read and one whose text gives no whole record both fall through to be
  // set aside.
  if (record) return record;
  // A damaged record counts as absent: the game shuffles afresh, the file stays beside.
  const std::optional<std::filesystem::path> kept = platform::SetAsideDamaged(path, engine().log(), kLogArea);
  engine().log().Warning(kLogArea, platform::DescribeFailedRead(path, file) + "; the classic game starts anew" +
                                       platform::DescribeKept(kept));
  engine().notices().Post(file_notices::DamagedClassicRecord());
  return std::nullopt;
}

SimulationRecord hDataManager::LoadSimulationTime(int CubeSize, int missionNum) {
  const std::optional<std::string> path = RecordPath(*this, CubeSize, missionNum);
  // No path, no file and a damaged file all give a default record; IsSimulDataExist tells them
  // from a saved game.
  return (path ? ReadRecordFile(*path) : std::nullopt).value_or(SimulationRecord{});
}

// Reads the record instead of only looking for the file, so a damaged one answers false and is
// also set aside, with a notice.
bool hDataManager::IsSimulDataExist(int cubeSize, int missionNum) {
  const std::optional<std::string> path = RecordPath(*this, cubeSize, missionNum);
  return path && ReadRecordFile(*path).has_value();
}

void hDataManager::DestroySimulationFile(int CubeSize, int missionNum) {
  if (const std::optional<std::string> path = RecordPath(*this, CubeSize, missionNum)) platform::RemoveFile(*path);
}

}  // namespace game
