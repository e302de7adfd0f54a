#pragma once
// Turning the cube from the keyboard in cube notation: letters for faces,
// slices and whole-cube rotations, Shift for counter-clockwise, Ctrl for wide,
// a digit first for an inner layer. A key turn starts as a swipe's does; keys
// pressed while a layer turns wait their turn in order. F1 shows the key map.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "play/cube_notation.h"

namespace platform {
class GameObject;
}

namespace game {

class CameraView;
class CubeRig;
class PlayInput;
class PlayTutorial;
class TimerText;

class KeyTurns : public platform::Component {
 public:
  static constexpr platform::Key kKeyMapKey = platform::Key::F1;
  static constexpr std::size_t kWaitingMoves = 16;  // a fast typist's lead over the animation

  // Which cube axes point right, up and toward the player now.
  ViewAxes CurrentView() const;
  // The move the keys asked for last, e.g. "2R'"; empty before the first.
  const std::string& lastMove() const { return lastMove_; }
  // Nothing typed is waiting or under way.
  bool Idle() const { return waiting_ == 0 && !rotating_; }

  platform::GameObject* keyMap = nullptr;  // the overlay
  CubeRig* rig = nullptr;
  CameraView* view = nullptr;
  PlayInput* input = nullptr;
  PlayTutorial* tutorial = nullptr;
  TimerText* timer = nullptr;

 protected:
  void Update() override;

 private:
  void ReadKeys(const platform::Input& keys);
  void Wait(const NotationMove& move);
  // Starts the next move, all its layers at once, or rotation when the cube is at rest.
  void PlayNext();
  void Clear();
  // A whole-cube quarter rotation in steps, paced as a layer turn is.
  platform::Routine RotateWholeCube(platform::Vec3 worldAxis);
  // The cube's own frame: its right, up and forward are the cube's X, Y and Z.
  const platform::GameObject* CubeFrame() const;

  std::array<NotationMove, kWaitingMoves> queue_{};
  std::size_t first_ = 0;
  std::size_t waiting_ = 0;
  int depth_ = 0;  // a digit typed before a letter
  bool rotating_ = false;
  std::string lastMove_;
};

}  // namespace game
