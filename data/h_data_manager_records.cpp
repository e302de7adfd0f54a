// The store's classic-record files, one per cube size and mission.

#include "data/h_data_manager.h"
#include "platform/engine.h"
#include "platform/files.h"

namespace game {
namespace {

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
  if (!path) return;
  const SimulationRecord record{hour, min, sec, tick, shuffleData, moveCount};
  platform::WriteFileAtomic(*path, SimulationRecordText(record, platform::ReadTextFile(*path).value_or("")));
}

SimulationRecord hDataManager::LoadSimulationTime(int CubeSize, int missionNum) {
  const std::optional<std::string> path = RecordPath(*this, CubeSize, missionNum);
  const std::optional<std::string> text = path ? platform::ReadTextFile(*path) : std::nullopt;
  return text ? ReadSimulationRecord(*text) : SimulationRecord{};
}

bool hDataManager::IsSimulDataExist(int cubeSize, int missionNum) {
  const std::optional<std::string> path = RecordPath(*this, cubeSize, missionNum);
  return path && std::filesystem::exists(*path);
}

void hDataManager::DestroySimulationFile(int CubeSize, int missionNum) {
  if (const std::optional<std::string> path = RecordPath(*this, CubeSize, missionNum)) platform::RemoveFile(*path);
}

}  // namespace game
