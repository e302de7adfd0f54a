// The store's stage and versus tables and the steps that start a game from them.

#include "data/h_data_manager.h"
#include "data/shipped_data.h"
#include "data/stage_tables.h"
#include "platform/engine.h"

namespace game {
namespace {

constexpr int kVersusCubeSize = 3;
constexpr const char* kLogArea = "tables";

// The table of a size; every size other than 3..8 reads the 2x2x2 table.
template <typename Store>
auto& StageLines(Store& store, int cubeSize) {
  // Store is a template parameter so that one switch serves both the loader, which needs a
  // writable table, and the const GetStageData.
  switch (cubeSize) {
    case 3: return store.lines3;
    case 4: return store.lines4;
    case 5: return store.lines5;
    case 6: return store.lines6;
    case 7: return store.lines7;
    case 8: return store.lines8;
    default: return store.lines2;
  }
}

// The result is a reference, so the empty entry is a static that outlives the call. A negative
// index or one past the end gives that entry instead of reading outside the table.
const std::string& EntryOrEmpty(std::span<const std::string> entries, int index) {
  static const std::string kEmpty;
  return index >= 0 && index < static_cast<int>(entries.size()) ? entries[index] : kEmpty;
}

}  // namespace

void hDataManager::StageDataLoadFromFile() {
  for (int size = 2; size <= 8; ++size) {
    const std::optional<std::string> text = engine().LoadTextResource(StageTableName(size));
    // A resource that does not load is passed on as empty text, and the loop goes on with the next
    // size.
    ReadTableLines(text.value_or(""), StageLines(*this, size));
  }
}

void hDataManager::MultiDataLoadFromFile() {
  ReadTableLines(engine().LoadTextResource(kVersusTableName).value_or(""), multiData);
}

const std::string& hDataManager::GetStageData(int cubeSize, int stageNum) const {
  return EntryOrEmpty(StageLines(*this, cubeSize), stageNum);
}

const std::string& hDataManager::GetMultiData(int multiNum) const { return EntryOrEmpty(multiData, multiNum); }

// The scene is loaded after LoadStageRecord has filled the stage fields. On false the current
// scene stays and those fields are unchanged.
bool hDataManager::StartStage(int cubeSize, int stageNum) {
  if (!LoadStageRecord(cubeSize, stageNum)) return false;
  engine().LoadScene(eSCENE_INGAME);
  return true;
}

// Stage numbers count from 1 and table entries from 0, so stage 5 of size 4 is entry 4 of lines4.
// All checks come before the first assignment, which leaves the previous stage intact when the
// result is false.
bool hDataManager::LoadStageRecord(int cubeSize, int stageNum) {
  // StageLines would answer an unknown size with the 2x2x2 table, so the size is checked first.
  // The same check keeps the index cubeSize - 2 below within 0 to 6.
  if (cubeSize < 2 || cubeSize > 8 || stageNum < 1 || stageNum > kStageCount) return false;
  const std::optional<StageRecord> record = ParseStageRecord(GetStageData(cubeSize, stageNum - 1));
  // A record of another size would start a cube that the stage number does not belong to.
  if (!record || record->cubeSize != cubeSize) {
    engine().log().Warning(kLogArea, "stage " + std::to_string(stageNum) + " of the " + std::to_string(cubeSize) +
                                         "-cube table does not read; the stage does not start");
    return false;
  }
  // Each size remembers its own stage number: size 2 uses index 0 and size 8 index 6.
  stage_stageNum[cubeSize - 2] = stageNum;
  stage_cubeSize = record->cubeSize;
  stage_shuffleCount = record->shuffleCount;
  stage_MoveCount = record->moveCount;
  // The current count starts from the move count of the record just read, not from what the last
  // game left.
  stage_CurrentMoveCount = stage_MoveCount;
  stage_TwoStar = record->twoStar;
  stage_ThreeStar = record->threeStar;
  stage_fileName = record->fileName;
  stage_ShuffleData = record->shuffleData;
  stage_warningNum = record->warningNum;
  gameStyle = eGameStyle_Stage;
  return true;
}

// Fills the stage fields from the versus row iMultiDataKind, which is used as the index without a
// shift: kind 0 is the first row. There is no failure result, unlike LoadStageRecord.
void hDataManager::SetUpVersusGame() {
  const std::optional<VersusRecord> row = ParseVersusRow(GetMultiData(iMultiDataKind));
  if (!row) {
    engine().log().Warning(
        kLogArea, "versus row " + std::to_string(iMultiDataKind) + " does not read; the game starts unshuffled");
  }
  // A row that does not read, or an index outside the table, becomes a default VersusRecord, so
  // the fields are still set and the game can go on.
  const VersusRecord record = row.value_or(VersusRecord{});
  // The size comes from the constant, not from the row.
  stage_cubeSize = kVersusCubeSize;
  stage_shuffleCount = record.shuffleCount;
  stage_ShuffleData = record.shuffleData;
  stage_CurrentMoveCount = stage_MoveCount;
}

}  // namespace game
