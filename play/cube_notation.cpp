#include "play/cube_notation.h"

#include <cmath>

namespace game {
namespace {

using platform::Vec3;

Vec3 AxisVector(TurnAxis axis) {
  switch (axis) {
    case TurnAxis::X: return platform::kRight;
    case TurnAxis::Y: return platform::kUp;
    case TurnAxis::Z: return platform::kForward;
  }
  return platform::kRight;
}

Vec3 VectorOf(const CubeDirection& direction) {
  return AxisVector(direction.axis) * static_cast<float>(direction.sign);
}

CubeDirection Opposite(CubeDirection direction) { return {direction.axis, -direction.sign}; }

// The cube axis (with sense) whose world direction is nearest `wanted`, skipping `skip`.
CubeDirection Nearest(const platform::Quat& cubeRotation, Vec3 wanted, std::optional<TurnAxis> skip) {
  CubeDirection best;
  float bestDot = -2.0f;
  for (TurnAxis axis : {TurnAxis::X, TurnAxis::Y, TurnAxis::Z}) {
    if (skip && *skip == axis) continue;
    const float dot = glm::dot(cubeRotation * AxisVector(axis), wanted);
    if (std::fabs(dot) > bestDot) {
      bestDot = std::fabs(dot);
      best = {axis, dot >= 0.0f ? 1 : -1};
    }
  }
  return best;
}

CubeDirection DirectionOf(const Vec3& vector) {
  for (TurnAxis axis : {TurnAxis::X, TurnAxis::Y, TurnAxis::Z}) {
    const float along = glm::dot(vector, AxisVector(axis));
    if (std::fabs(along) > 0.5f) return {axis, along > 0.0f ? 1 : -1};
  }
  return {};
}

// The face a move turns like (slices turn like L, D and F), and for slices the middle depth.
CubeDirection FaceOf(NotationLetter letter, const ViewAxes& view) {
  switch (letter) {
    case NotationLetter::R:
    case NotationLetter::X: return view.right;
    case NotationLetter::L:
    case NotationLetter::M: return Opposite(view.right);
    case NotationLetter::U:
    case NotationLetter::Y: return view.up;
    case NotationLetter::D:
    case NotationLetter::E: return Opposite(view.up);
    case NotationLetter::F:
    case NotationLetter::S:
    case NotationLetter::Z: return view.toward;
    case NotationLetter::B: return Opposite(view.toward);
  }
  return view.right;
}

bool IsSlice(NotationLetter letter) {
  return letter == NotationLetter::M || letter == NotationLetter::E || letter == NotationLetter::S;
}

char LetterChar(NotationLetter letter) {
  constexpr std::array<char, 12> kChars{'R', 'L', 'U', 'D', 'F', 'B', 'M', 'E', 'S', 'x', 'y', 'z'};
  return kChars[static_cast<std::size_t>(letter)];
}

// The quarter turn of the layer `depth` layers in from `face`, clockwise as seen from that face.
LayerTurn FaceLayerTurn(const CubeDirection& face, int depth, bool prime, int cubeSize) {
  const int layer = face.sign > 0 ? cubeSize + 1 - depth : depth;
  // Clockwise on screen is +90 degrees about the face's outward axis (the view is mirrored).
  const Vec3 wanted = VectorOf(face) * (prime ? -1.0f : 1.0f);
  const bool direction = glm::dot(TurnAxisInCubeFrame(face.axis, true), wanted) > 0.0f;
  return LayerTurn{face.axis, direction, layer};
}

}  // namespace

ViewAxes ViewAxesOf(const platform::Quat& cubeRotation, Vec3 towardViewer, Vec3 viewUp) {
  ViewAxes view;
  view.toward = Nearest(cubeRotation, towardViewer, std::nullopt);
  view.up = Nearest(cubeRotation, viewUp, view.toward.axis);
  // On screen +X toward the viewer, +Y up and +Z right: right = toward x up.
  view.right = DirectionOf(glm::cross(VectorOf(view.toward), VectorOf(view.up)));
  return view;
}

bool IsWholeCubeRotation(NotationLetter letter) {
  return letter == NotationLetter::X || letter == NotationLetter::Y || letter == NotationLetter::Z;
}

NotationTurns TurnsOf(const NotationMove& move, const ViewAxes& view, int cubeSize) {
  NotationTurns result;
  if (IsWholeCubeRotation(move.letter) || cubeSize < 2 || cubeSize > static_cast<int>(kMaxNotationTurns) + 1) {
    return result;
  }
  const CubeDirection face = FaceOf(move.letter, view);
  int first = 1;
  int last = 1;
  if (IsSlice(move.letter)) {
    if (cubeSize % 2 == 0 || move.depth != 0 || move.wide) return result;
    first = last = (cubeSize + 1) / 2;
  } else if (move.wide) {
    first = 1;
    last = move.depth == 0 ? 2 : move.depth;
  } else {
    first = last = move.depth == 0 ? 1 : move.depth;
  }
  // The whole cube is a rotation, not a turn.
  if (last > cubeSize - 1 || first < 1) return result;
  for (int depth = first; depth <= last; ++depth) {
    result.turns[result.count++] = FaceLayerTurn(face, depth, move.prime, cubeSize);
  }
  return result;
}

Vec3 RotationAxisOf(const NotationMove& move, const ViewAxes& view) {
  return VectorOf(FaceOf(move.letter, view)) * (move.prime ? -1.0f : 1.0f);
}

std::string NotationName(const NotationMove& move) {
  std::string name;
  if (move.depth != 0) name += std::to_string(move.depth);
  const char letter = LetterChar(move.letter);
  const bool lowerCase = move.wide && !IsSlice(move.letter) && !IsWholeCubeRotation(move.letter);
  name += lowerCase ? static_cast<char>(letter - 'A' + 'a') : letter;
  if (move.prime) name += '\'';
  return name;
}

}  // namespace game
