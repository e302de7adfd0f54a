// The store's stage and versus tables and the steps that start a game from them.

#include "data/h_data_manager.h"
#include "data/shipped_data.h"
#include "data/stage_tables.h"
#include "platform/engine.h"

namespace game {
namespace {

constexpr int kVersusCubeSize = 3;
constexpr const char* kLogArea = "tables";

// The table's index of a size; every size other than 3..8 reads the 2x2x2 table.
std::size_t StageTableIndex(int cubeSize) {
  return cubeSize >= 3 && cubeSize <= 8 ? static_cast<std::size_t>(cubeSize - 2) : 0;
}

const std::string& EntryOrEmpty(std::span<const std::string> entries, int index) {
  static const std::string kEmpty;
  return index >= 0 && index < static_cast<int>(entries.size()) ? entries[index] : kEmpty;
}

}  // namespace

void hDataManager::StageDataLoadFromFile() {
  for (int size = 2; size <= 8; ++size) {
    const std::optional<std::string> text = engine().LoadTextResource(StageTableName(size));
    ReadTableLines(text.value_or(""), stageLines_[StageTableIndex(size)]);
  }
}

void hDataManager::MultiDataLoadFromFile() {
  ReadTableLines(engine().LoadTextResource(kVersusTableName).value_or(""), multiData);
}

const std::string& hDataManager::GetStageData(int cubeSize, int stageNum) const {
  return EntryOrEmpty(stageLines_[StageTableIndex(cubeSize)], stageNum);
}

const std::string& hDataManager::GetMultiData(int multiNum) const { return EntryOrEmpty(multiData, multiNum); }

bool hDataManager::StartStage(int cubeSize, int stageNum) {
  if (!LoadStageRecord(cubeSize, stageNum)) return false;
  engine().LoadScene(eSCENE_INGAME);
  return true;
}

bool hDataManager::LoadStageRecord(int cubeSize, int stageNum) {
  if (cubeSize < 2 || cubeSize > 8 || stageNum < 1 || stageNum > kStageCount) return false;
  const std::optional<StageRecord> record = ParseStageRecord(GetStageData(cubeSize, stageNum - 1));
  // A record of another size would start a cube that the stage number does not belong to.
  if (!record || record->cubeSize != cubeSize) {
    engine().log().Warning(kLogArea, "stage " + std::to_string(stageNum) + " of the " + std::to_string(cubeSize) +
                                         "-cube table does not read; the stage does not start");
    return false;
  }
  game_.stage = stageNum;
  game_.cubeSize = record->cubeSize;
  game_.shuffleTurns = record->shuffleCount;
  game_.moveAllowance = record->moveCount;
  game_.moveCount = record->moveCount;
  game_.twoStarMoves = record->twoStar;
  game_.threeStarMoves = record->threeStar;
  game_.fileName = record->fileName;
  game_.shuffle = record->shuffleData;
  game_.warningMoves = record->warningNum;
  game_.style = eGameStyle_Stage;
  return true;
}

void hDataManager::SetUpVersusGame() {
  const std::optional<VersusRecord> row = ParseVersusRow(GetMultiData(game_.versusRow));
  if (!row) {
    engine().log().Warning(
        kLogArea, "versus row " + std::to_string(game_.versusRow) + " does not read; the game starts unshuffled");
  }
  const VersusRecord record = row.value_or(VersusRecord{});
  game_.cubeSize = kVersusCubeSize;
  game_.stage = 0;
  game_.shuffleTurns = record.shuffleCount;
  game_.shuffle = record.shuffleData;
  game_.moveCount = game_.moveAllowance;
}

}  // namespace game
