/*
 * Checks both ranges first, then refuses modes 7 and 8 on size 2 alone.
 */
#include "mode_select/offered_missions.h"

#include "data/game_kinds.h"

namespace game {

bool ClassicModeOffered(int cubeSize, int mode) {
  if (cubeSize < 2 || cubeSize > 8 || mode < eGameStyle_Simul_1 || mode > eGameStyle_Simul_8) return false;
  return cubeSize != 2 || mode < eGameStyle_Simul_7;
}

}  // namespace game
