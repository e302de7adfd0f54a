/*
 * Shows the running classic game's cube size and lets the player carry the same mission over to
 * another size. The popup offers the sizes that have the mission, and a choice is checked, the
 * running cube saved, the clock stopped and the new game started, in that order. Both classes read
 * the shared game in play and keep no copy of it.
 */
#include "mode_select/size_switch.h"

#include "data/game_in_play.h"
#include "data/h_data_manager.h"
#include "data/run_values.h"
#include "mode_select/mission_start.h"
#include "mode_select/offered_missions.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"

namespace game {
void SimulImg::Start() {
  const int size = CurrentGame(engine()).cubeSize;
  // Size 2 has index 0; IsCubeSize guards the subtraction.
  if (sizeImg != nullptr && IsCubeSize(size)) sizeImg->sprite = sizeImgSprite[static_cast<std::size_t>(size - 2)];
}

void SimulImg::typeChangeBt() { SetShown(typeChangeObject, true); }

void SimulImg::HelpBtClick() {
  if (AddHelpPopup) AddHelpPopup(CurrentGame(engine()).cubeSize);
}

void SimulCubeTypePopup::OnEnable() {
  const GameInPlay& game = CurrentGame(engine());
  // Only the sizes that offer the running mission.
  for (int cube = 2; cube <= 8; ++cube) {
    platform::Image* button = sizeBts[static_cast<std::size_t>(cube - 2)];
    if (button != nullptr) SetShown(button->gameObject(), ClassicModeOffered(cube, game.style));
  }
  const int size = game.cubeSize;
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
  const GameInPlay& game = CurrentGame(engine());
  // Tested before anything is saved or stopped, so a refused size leaves the running game and its
  // clock untouched.
  if (!ClassicModeOffered(type, game.style)) {
    engine().log().Warning("size switch", "size " + std::to_string(type) + " does not offer mission " +
                                              std::to_string(game.style) + "; the game goes on");
    return;
  }
  const int mission = game.style - 1;
  // Must come before StartMission, which overwrites the game that this reference points to. Saves
  // use the mission index: play mode 3 is stored under 2, and StartMission adds the 1 back.
  // Choosing the size already in play also passes through here.
  hDataManager::getInstance(engine()).SaveSimulationTime(game.elapsed.hour, game.elapsed.min, game.elapsed.sec,
                                                         game.elapsed.tick, game.cubeSize, game.shuffle, game.moveCount,
                                                         mission);
  if (StopTimer) StopTimer();
  // The same mission on the new size, resuming its saved cube when it has one.
  StartMission(engine(), type, mission);
}

}  // namespace game
