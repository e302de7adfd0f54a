#include "mode_select/game_start.h"

#include "bridge/h_network_message.h"
#include "data/h_data_manager.h"
#include "platform/engine.h"

namespace game {
namespace {

bool StartClassic(platform::Engine& engine, hDataManager& store, int cubeSize, int mode) {
  if (cubeSize < 2 || cubeSize > 8 || mode < eGameStyle_Simul_1 || mode > eGameStyle_Simul_8) {
    engine.log().Warning("game start", "classic size " + std::to_string(cubeSize) + " mission " + std::to_string(mode) +
                                           " does not exist; nothing starts");
    return false;
  }
  // An unfinished cube of this size and mission resumes; without one the record is empty (time 0, no shuffle).
  const SimulationRecord record = store.LoadSimulationTime(cubeSize, mode - 1);
  store.gameStyle = mode;
  store.Simul_Hour = record.hour;
  store.Simul_Min = record.min;
  store.Simul_Sec = record.sec;
  store.Simul_Tick = record.tick;
  store.stage_cubeSize = cubeSize;
  // A stage number left over from stage play would show the stage's move counter.
  store.stage_stage = 0;
  store.stage_shuffleCount = 0;
  store.stage_CurrentMoveCount = record.moveCount;
  store.stage_ShuffleData = record.shuffle.value_or("");
  engine.LoadScene(eSCENE_INGAME);
  return true;
}

void StartVersus(platform::Engine& engine, hDataManager& store) {
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine);
  store.gameStyle = eGameStyle_Multi;
  store.bIsAI = true;
  store.iMultiDataKind = engine.random().Range(0, kVersusRowCount);
  store.sOppName = bridge.GetAIName();
  store.sOppNation = bridge.GetAINation();
  store.SetUpVersusGame();
  engine.LoadScene(eSCENE_INGAME);
}

}  // namespace

bool StartGame(platform::Engine& engine, hDataManager& store, const PlayChoice& choice) {
  switch (choice.kind) {
    case PlayChoice::Kind::Stage: return store.StartStage(choice.cubeSize, choice.stage);
    case PlayChoice::Kind::Classic: return StartClassic(engine, store, choice.cubeSize, choice.mode);
    case PlayChoice::Kind::Turning: return StartClassic(engine, store, choice.cubeSize, 1);
    case PlayChoice::Kind::Versus: StartVersus(engine, store); return true;
    case PlayChoice::Kind::StageSelect: engine.LoadScene(eSCENE_STAGESELECT); return true;
  }
  return false;
}

}  // namespace game
