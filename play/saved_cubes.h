#pragma once
// The saved classic cube: its history replayed at once on resume, and the
// hand-over when a game is left while its opening shuffle still plays.

#include <string>

#include "platform/component.h"

namespace game {

class CubeRig;

class SavedCubes : public platform::Component {
 public:
  // The cube as its history (every move since solved, shuffle included) left it.
  void Resume(const std::string& history);
  // Replays the rig's shuffleList instantly.
  void SimulLoadCube();
  // Before a classic game is left: a shuffle still running counts as complete,
  // so the resumed game gets the whole of `wholeShuffle`.
  void Simul_RetryCall(const std::string& wholeShuffle);

  CubeRig* rig = nullptr;
};

}  // namespace game
