/*
 * Turns a swipe between two touch tiles into one layer turn by table lookup. SwipeTurn compares
 * the two faces: on one face it runs tests on the tiles' layer numbers, otherwise it looks the
 * pair of faces up in the cross-face table and takes the layer from the start tile. FaceOfTile
 * supplies the faces from object names. Nothing here keeps state, and an empty result means that
 * no turn fits the swipe.
 */
#include "play/swipe_turns.h"

#include <array>

namespace game {
namespace {

using enum TouchFace;

struct TileName {
  std::string_view name;
  TouchFace face;
};
constexpr std::array<TileName, 6> kTileNames{{{"FrontTouch(Clone)", Front},
                                              {"BackTouch(Clone)", Back},
                                              {"LeftTouch(Clone)", Left},
                                              {"RightTouch(Clone)", Right},
                                              {"TopTouch(Clone)", Top},
                                              {"BottomTouch(Clone)", Bottom}}};

// One ordered pair of adjacent faces. The axis is the one that lies in both faces, and swapping
// start and current flips the direction: from Front to Right turns Y with true, from Right to
// Front turns Y with false. A changed row needs its mirror row kept in step.
struct CrossFaceRow {
  TouchFace current;
  TouchFace start;
  TurnAxis axis;
  bool direction;
};
// clang-format off
constexpr std::array<CrossFaceRow, 24> kCrossFace{{
    {Front, Right, TurnAxis::Y, false}, {Front, Left, TurnAxis::Y, true},
    {Front, Top, TurnAxis::Z, false},   {Front, Bottom, TurnAxis::Z, true},
    {Back, Right, TurnAxis::Y, true},   {Back, Left, TurnAxis::Y, false},
    {Back, Top, TurnAxis::Z, true},     {Back, Bottom, TurnAxis::Z, false},
    {Left, Front, TurnAxis::Y, false},  {Left, Back, TurnAxis::Y, true},
    {Left, Top, TurnAxis::X, false},    {Left, Bottom, TurnAxis::X, true},
    {Right, Front, TurnAxis::Y, true},  {Right, Back, TurnAxis::Y, false},
    {Right, Top, TurnAxis::X, true},    {Right, Bottom, TurnAxis::X, false},
    {Top, Front, TurnAxis::Z, true},    {Top, Back, TurnAxis::Z, false},
    {Top, Left, TurnAxis::X, true},     {Top, Right, TurnAxis::X, false},
    {Bottom, Front, TurnAxis::Z, false}, {Bottom, Back, TurnAxis::Z, true},
    {Bottom, Left, TurnAxis::X, false}, {Bottom, Right, TurnAxis::X, true},
}};
// clang-format on

// One test of a same-face check: if start and current differ along `compared`,
// turn `turn` at the layer of the start (or, on the bottom face, the current)
// tile; direction true when the start's number is the smaller (or the larger).
struct SameFaceTest {
  TurnAxis compared;
  TurnAxis turn;
  // Matters only in a first test: the second runs when the first found its layers equal, and it
  // turns that same axis, so both tiles then give the same layer.
  bool layerOfCurrent;
  bool trueWhenStartSmaller;
};
struct SameFaceRow {
  TouchFace face;
  SameFaceTest first;
  SameFaceTest second;
};
constexpr std::array<SameFaceRow, 6> kSameFace{{
    {Front, {TurnAxis::Z, TurnAxis::Y, false, true}, {TurnAxis::Y, TurnAxis::Z, false, true}},
    {Back, {TurnAxis::Z, TurnAxis::Y, false, false}, {TurnAxis::Y, TurnAxis::Z, false, false}},
    {Left, {TurnAxis::X, TurnAxis::Y, false, true}, {TurnAxis::Y, TurnAxis::X, false, true}},
    {Right, {TurnAxis::X, TurnAxis::Y, false, false}, {TurnAxis::Y, TurnAxis::X, false, false}},
    {Top, {TurnAxis::Z, TurnAxis::X, false, true}, {TurnAxis::X, TurnAxis::Z, false, false}},
    {Bottom, {TurnAxis::Z, TurnAxis::X, true, false}, {TurnAxis::X, TurnAxis::Z, true, true}},
}};

// On Front, a swipe from Z 1, Y 2 to Z 3, Y 2 compares 1 with 3 in the first test and yields a Y
// turn at layer 2 with direction true.
std::optional<LayerTurn> ApplyTest(const SameFaceTest& test, const CubeData& start, const CubeData& current) {
  const int from = LayerAlong(test.compared, start);
  const int to = LayerAlong(test.compared, current);
  if (from == to) return std::nullopt;
  const bool direction = test.trueWhenStartSmaller ? from < to : from > to;
  return LayerTurn{test.turn, direction, LayerAlong(test.turn, test.layerOfCurrent ? current : start)};
}

}  // namespace

std::optional<TouchFace> FaceOfTile(std::string_view tileName) {
  for (const TileName& entry : kTileNames) {
    if (entry.name == tileName) return entry.face;
  }
  return std::nullopt;
}

std::pair<TurnAxis, TurnAxis> InFaceAxes(TouchFace face) {
  switch (face) {
    case Front:
    case Back: return {TurnAxis::Z, TurnAxis::Y};
    case Left:
    case Right: return {TurnAxis::Y, TurnAxis::X};
    case Top:
    case Bottom: return {TurnAxis::Z, TurnAxis::X};
  }
  // Reached only by a value outside the six named faces, which gets the pair of Front and Back.
  return {TurnAxis::Z, TurnAxis::Y};
}

std::optional<LayerTurn> SameFaceTurn(TouchFace face, const CubeData& start, const CubeData& current) {
  for (const SameFaceRow& row : kSameFace) {
    if (row.face != face) continue;
    // The order settles diagonal swipes: on Top, tiles that differ in both Z and X are decided by
    // Z alone.
    if (auto turn = ApplyTest(row.first, start, current)) return turn;
    return ApplyTest(row.second, start, current);
  }
  return std::nullopt;
}

std::optional<LayerTurn> CrossFaceTurn(TouchFace startFace, const CubeData& start, TouchFace currentFace) {
  for (const CrossFaceRow& row : kCrossFace) {
    if (row.current == currentFace && row.start == startFace) {
      return LayerTurn{row.axis, row.direction, LayerAlong(row.axis, start)};
    }
  }
  // The same face twice or two opposite faces have no row and end here.
  return std::nullopt;
}

std::optional<LayerTurn> SwipeTurn(TouchFace startFace, const CubeData& start, TouchFace currentFace,
                                   const CubeData& current) {
  if (startFace == currentFace) return SameFaceTurn(startFace, start, current);
  return CrossFaceTurn(startFace, start, currentFace);
}

}  // namespace game
