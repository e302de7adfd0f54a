#pragma once
// Cube notation as the player sees the cube: R L U D F B face turns, M E S
// slices and x y z whole-cube rotations, mapped onto the cube's own layer
// turns from where its axes point on screen. F is the face toward the camera
// and U the face on top, wherever drags and rotations have left the cube.

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/move_code.h"
#include "platform/math.h"

namespace game {

enum class NotationLetter { R, L, U, D, F, B, M, E, S, X, Y, Z };

struct NotationMove {
  NotationLetter letter = NotationLetter::R;
  bool prime = false;  // counter-clockwise
  bool wide = false;   // the face with the layers under it
  int depth = 0;       // a number prefix; 0 for none

  bool operator==(const NotationMove&) const = default;
};

// The cube's own axis that points one way on screen, with its sense.
struct CubeDirection {
  TurnAxis axis = TurnAxis::X;
  int sign = 1;

  bool operator==(const CubeDirection&) const = default;
};

// Which cube axes point right, up and toward the player on screen.
struct ViewAxes {
  CubeDirection right;
  CubeDirection up{TurnAxis::Y, 1};
  CubeDirection toward;
};

// `cubeRotation` is the world rotation of the cube's frame (its right, up and
// forward are the cube's X, Y and Z); `towardViewer` and `viewUp` are world
// directions. Toward is the cube axis nearest the viewer, up the nearest of
// the other two to the view's up; right completes them as the screen shows it.
ViewAxes ViewAxesOf(const platform::Quat& cubeRotation, platform::Vec3 towardViewer, platform::Vec3 viewUp);

bool IsWholeCubeRotation(NotationLetter letter);

// The layer turns of a face or slice move on an N-cube, outer layer first,
// at most N - 1 of them; none when the move does not fit the size (a slice on
// an even cube, a depth past the middle, a wide turn on a 2x2x2).
inline constexpr std::size_t kMaxNotationTurns = kMaxMoveLayers;
using NotationTurns = LayerTurns;
NotationTurns TurnsOf(const NotationMove& move, const ViewAxes& view, int cubeSize);

// The cube-frame axis of a whole-cube rotation (x y z): turning the cube by
// +90 degrees about it turns it as R, U or F (or their inverse when primed) turns.
platform::Vec3 RotationAxisOf(const NotationMove& move, const ViewAxes& view);

// "R", "R'", "3R", "r", "2r'", "M", "x'".
std::string NotationName(const NotationMove& move);

}  // namespace game
