#include "mode_select/game_start.h"

#include "bridge/h_network_message.h"
#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "mode_select/offered_missions.h"
#include "platform/engine.h"

namespace game {
namespace {

// A fresh game that keeps only the coming versus match: the native layer sends
// its row and opponent on its own schedule. A stage number left over from stage
// play would show the stage's move counter.
GameInPlay FreshClassicGame(const GameInPlay& before, int cubeSize, int mode, const SimulationRecord& record) {
  GameInPlay game;
  game.versusRow = before.versusRow;
  game.againstAI = before.againstAI;
  game.playsFirst = before.playsFirst;
  game.opponentName = before.opponentName;
  game.opponentNation = before.opponentNation;
  game.opponentNationKnown = before.opponentNationKnown;
  game.style = mode;
  game.cubeSize = cubeSize;
  game.elapsed = {record.hour, record.min, record.sec, record.tick};
  game.moveCount = record.moveCount;
  game.shuffle = record.shuffle.value_or("");
  return game;
}

bool StartClassic(platform::Engine& engine, hDataManager& store, int cubeSize, int mode) {
  if (cubeSize < 2 || cubeSize > 8 || mode < eGameStyle_Simul_1 || mode > eGameStyle_Simul_8) {
    engine.log().Warning("game start", "classic size " + std::to_string(cubeSize) + " mission " + std::to_string(mode) +
                                           " does not exist; nothing starts");
    return false;
  }
  if (!ClassicModeOffered(cubeSize, mode)) {
    engine.log().Warning("game start", "classic mission " + std::to_string(mode) + " cannot be met on size " +
                                           std::to_string(cubeSize) + "; nothing starts");
    return false;
  }
  // An unfinished cube of this size and mission resumes; without one the record is empty (time 0, no shuffle).
  const SimulationRecord record = store.LoadSimulationTime(cubeSize, mode - 1);
  GameInPlay& game = CurrentGame(engine);
  game = FreshClassicGame(game, cubeSize, mode, record);
  engine.LoadScene(eSCENE_INGAME);
  return true;
}

void StartVersus(platform::Engine& engine, hDataManager& store) {
  hNetworkMessage& bridge = hNetworkMessage::getInstance(engine);
  GameInPlay& game = CurrentGame(engine);
  game.style = eGameStyle_Multi;
  game.againstAI = true;
  game.versusRow = engine.random().Range(0, kVersusRowCount);
  game.opponentName = bridge.GetAIName();
  game.opponentNation = bridge.GetAINation();
  store.SetUpVersusGame();
  engine.LoadScene(eSCENE_INGAME);
}

}  // namespace

bool StartGame(platform::Engine& engine, const PlayChoice& choice) {
  hDataManager& store = hDataManager::getInstance(engine);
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
