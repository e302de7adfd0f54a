// The store's classic-record files, one per cube size and mission.

#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "platform/files.h"

namespace game {
namespace {

constexpr const char* kLogArea = "records";

// The record's path, remembered in _simullDataPath; nothing for a pair that names no file.
std::optional<std::string> RecordPath(hDataManager& store, int cubeSize, int missionNum) {
  const std::optional<std::string> name = SimulationRecordFileName(cubeSize, missionNum);
  if (!name) return std::nullopt;
  store._simullDataPath = (store.engine().paths().dataDir / *name).string();
  return store._simullDataPath;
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
  const std::string existing = platform::ReadFileIfPresent(*path, engine().log(), kLogArea).value_or("");
  platform::WriteFileOrWarn(*path, SimulationRecordText(record, existing), engine().log(), kLogArea);
}

SimulationRecord hDataManager::LoadSimulationTime(int CubeSize, int missionNum) {
  const std::optional<std::string> path = RecordPath(*this, CubeSize, missionNum);
  const std::optional<std::string> text =
      path ? platform::ReadFileIfPresent(*path, engine().log(), kLogArea) : std::nullopt;
  if (!text) return SimulationRecord{};
  SimulationRecord record = ReadSimulationRecord(*text);
  if (!record.shuffle) engine().log().Warning(kLogArea, *path + " is damaged; the classic game starts anew");
  return record;
}

bool hDataManager::IsSimulDataExist(int cubeSize, int missionNum) {
  const std::optional<std::string> path = RecordPath(*this, cubeSize, missionNum);
  return path && std::filesystem::exists(*path);
}

void hDataManager::DestroySimulationFile(int CubeSize, int missionNum) {
  if (const std::optional<std::string> path = RecordPath(*this, CubeSize, missionNum)) platform::RemoveFile(*path);
}

}  // namespace game
