#include "mode_select/mission_start.h"

#include <array>

#include "data/h_data_manager.h"
#include "mode_select/game_start.h"
#include "platform/engine.h"

namespace game {

std::string_view MissionDescription(int mode) {
  static constexpr std::array<std::string_view, 5> kTexts{
      "Match all 6 sides.", "Match only 1 sides.", "Match only 2 sides.", "Match only 3 sides.", "Match only 4 sides."};
  // Modes 1 .. 8: all sides, one side, then two, three and four sides in two arrangements each.
  if (mode < eGameStyle_Simul_1 || mode > eGameStyle_Simul_8) return {};
  return kTexts[static_cast<std::size_t>(mode == eGameStyle_Simul_1 ? 0 : (mode + 1) / 2)];
}

void StartMission(platform::Engine& engine, int size, int kind) {
  PlayChoice choice;
  choice.kind = PlayChoice::Kind::Classic;
  choice.cubeSize = size;
  choice.mode = kind + 1;
  StartGame(engine, hDataManager::getInstance(engine), choice);
}

}  // namespace game
