/*
 * Shows the running cube's size and moves the current mission to another size. Both components
 * read stage_cubeSize from the shared hDataManager and index their sprite tables by size minus 2,
 * so size 2 uses entry 0 and size 8 entry 6. A switch saves the running cube, stops the clock and
 * then starts the mission.
 */
#include "mode_select/size_switch.h"

#include "mode_select/mission_start.h"
#include "platform/engine.h"
#include "shell/sound_manager.h"

namespace game {
namespace {

// Guards the table lookups below: size 1 minus 2, cast to size_t, would wrap to a huge index.
bool IsCubeSize(int size) { return size >= 2 && size <= 8; }

}  // namespace

void SimulImg::Start() {
  const int size = hDataManager::getInstance(engine()).stage_cubeSize;
  if (sizeImg != nullptr && IsCubeSize(size)) sizeImg->sprite = sizeImgSprite[static_cast<std::size_t>(size - 2)];
}

void SimulImg::typeChangeBt() {
  if (typeChangeObject != nullptr) typeChangeObject->SetActive(true);
}

void SimulImg::HelpBtClick() {
  if (AddHelpPopup) AddHelpPopup(hDataManager::getInstance(engine()).stage_cubeSize);
}

void SimulCubeTypePopup::OnEnable() {
  const int size = hDataManager::getInstance(engine()).stage_cubeSize;
  if (!IsCubeSize(size)) return;
  const auto index = static_cast<std::size_t>(size - 2);
  if (sizeBts[index] != nullptr) sizeBts[index]->sprite = crtSizeBts[index];
}

void SimulCubeTypePopup::PopupClose() { gameObject()->SetActive(false); }

void SimulCubeTypePopup::CubeSizeTrans(int type) {
  SoundManager::Play(engine(), sounds::kClick);
  if (!IsCubeSize(type)) {
    engine().log().Warning("size switch", "there is no cube size " + std::to_string(type) + "; the game goes on");
    return;
  }
  // The save takes its size from the store, not from type, so it is given the size being left.
  hDataManager& store = hDataManager::getInstance(engine());
  store.SaveSimulationTime(store.Simul_Hour, store.Simul_Min, store.Simul_Sec, store.Simul_Tick, store.stage_cubeSize,
                           store.stage_ShuffleData, store.stage_CurrentMoveCount, store.gameStyle - 1);
  if (StopTimer) StopTimer();
  // The same mission on the new size, resuming its saved cube when it has one.
  StartMission(engine(), type, store.gameStyle - 1);
}

}  // namespace game
