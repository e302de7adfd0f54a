/*
 * Turns a mission index into a play mode, index 0 becoming mode 1, and leaves checks to StartGame.
 */
#include "mode_select/mission_start.h"

#include "mode_select/game_start.h"
#include "platform/engine.h"

namespace game {

void StartMission(platform::Engine& engine, int size, int kind) {
  PlayChoice choice;
  choice.kind = PlayChoice::Kind::Classic;
  choice.cubeSize = size;
  choice.mode = kind + 1;
  StartGame(engine, choice);
}

}  // namespace game
