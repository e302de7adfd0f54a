// The store's stage and versus tables and the steps that start a game from them.

#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "data/shipped_data.h"
#include "data/stage_tables.h"
#include "platform/engine.h"

namespace game {
namespace {

// Loads the stage and versus tables as lines of text and parses a line only when a game starts
// from it. The two load methods must run before a lookup can find anything. LoadStageRecord and
// SetUpVersusGame then copy the parsed record into the shared CurrentGame. A stage that does not
// parse is refused, while a versus row that does not parse still gives a game, built from a
// default record.
constexpr int kVersusCubeSize = 3;
constexpr const char* kLogArea = "tables";

// The table's index of a size; every size other than 3..8 reads the 2x2x2 table.
std::size_t StageTableIndex(int cubeSize) {
  // Size 3 gives 1 and size 8 gives 6; size 2 reaches 0 through the fallback, as 9 would.
  return cubeSize >= 3 && cubeSize <= 8 ? static_cast<std::size_t>(cubeSize - 2) : 0;
}

const std::string& EntryOrEmpty(std::span<const std::string> entries, int index) {
  // Static because a reference to it is returned; a local string would be gone by then.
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
  ReadTableLines(engine().LoadTextResource(kVersusTableName).value_or(""), versusRows_);
}

// Here stageNum counts from zero, unlike in LoadStageRecord, which passes stageNum - 1: stage 1 is
// entry 0. An index outside the table gives an empty string.
const std::string& hDataManager::GetStageData(int cubeSize, int stageNum) const {
  return EntryOrEmpty(stageLines_[StageTableIndex(cubeSize)], stageNum);
}

const std::string& hDataManager::GetMultiData(int multiNum) const { return EntryOrEmpty(versusRows_, multiNum); }

bool hDataManager::StartStage(int cubeSize, int stageNum) {
  // The record goes in before the scene change, so the new scene finds the game already filled.
  if (!LoadStageRecord(cubeSize, stageNum)) return false;
  engine().LoadScene(eSCENE_INGAME);
  return true;
}

bool hDataManager::LoadStageRecord(int cubeSize, int stageNum) {
  // Checked before the lookup, because StageTableIndex would quietly send a size of 9 to the 2x2x2
  // table.
  if (cubeSize < 2 || cubeSize > 8 || stageNum < 1 || stageNum > kStageCount) return false;
  const std::optional<StageRecord> record = ParseStageRecord(GetStageData(cubeSize, stageNum - 1));
  // A record of another size would start a cube that the stage number does not belong to.
  if (!record || record->cubeSize != cubeSize) {
    engine().log().Warning(kLogArea, "stage " + std::to_string(stageNum) + " of the " + std::to_string(cubeSize) +
                                         "-cube table does not read; the stage does not start");
    return false;
  }
  // The game is touched only after the record has passed, so a refused start leaves the previous
  // values in place.
  GameInPlay& game = CurrentGame(engine());
  game.stage = stageNum;
  game.cubeSize = record->cubeSize;
  game.shuffleTurns = record->shuffleCount;
  game.moveAllowance = record->moveCount;
  game.moveCount = record->moveCount;
  game.twoStarMoves = record->twoStar;
  game.threeStarMoves = record->threeStar;
  game.fileName = record->fileName;
  game.shuffle = record->shuffleData;
  game.warningMoves = record->warningNum;
  game.style = eGameStyle_Stage;
  return true;
}

void hDataManager::SetUpVersusGame() {
  GameInPlay& game = CurrentGame(engine());
  // The caller must have set versusRow in the current game beforehand.
  const std::optional<VersusRecord> row = ParseVersusRow(GetMultiData(game.versusRow));
  if (!row) {
    engine().log().Warning(
        kLogArea, "versus row " + std::to_string(game.versusRow) + " does not read; the game starts unshuffled");
  }
  const VersusRecord record = row.value_or(VersusRecord{});
  game.cubeSize = kVersusCubeSize;
  game.stage = 0;
  game.shuffleTurns = record.shuffleCount;
  game.shuffle = record.shuffleData;
  // The allowance is not taken from the row: it must already be in the game when this runs.
  game.moveCount = game.moveAllowance;
}

}  // namespace game
