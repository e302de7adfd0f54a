#include "tools/lib/cube_layout.h"

#include "tools/lib/quarter_turn.h"

namespace tools {
namespace {

constexpr int kLastCode = 53;

}  // namespace

CubeLayout::CubeLayout(int size) : size_(size) {
  const int outer = size - 1;
  for (int x = 0; x < size; ++x) {
    for (int y = 0; y < size; ++y) {
      for (int z = 0; z < size; ++z) {
        // Doubling keeps even sizes in whole numbers: size 2 gives -1 and 1, size 3 gives -2, 0
        // and 2.
        const std::array<int, 3> centre{2 * x - outer, 2 * y - outer, 2 * z - outer};
        for (int axis = 0; axis < 3; ++axis) {
          for (const int side : {-1, 1}) {
            if (centre[axis] != side * outer) continue;
            std::array<int, 3> normal{};
            normal[axis] = side;
            stickers_.push_back({centre, normal, static_cast<char>('A' + FaceOf(normal))});
          }
        }
      }
    }
  }
}

void CubeLayout::Turn(int code) {
  if (code < 0 || code > kLastCode) return;
  const int axis = code / 18;
  const bool direction = code % 18 < 9;
  const int layer = code % 9;
  if (layer < 1 || layer > size_) return;
  // Same doubled scale as the centres: for size 3, layer 1 is -2 and layer 3 is 2.
  const int coordinate = 2 * (layer - 1) - (size_ - 1);
  for (Sticker& sticker : stickers_) {
    if (sticker.centre[axis] != coordinate) continue;
    // Centre and normal must turn together, since PlaceOf takes the face from one and the row and
    // column from the other.
    QuarterTurn(sticker.centre, axis, direction);
    QuarterTurn(sticker.normal, axis, direction);
  }
}

std::string CubeLayout::OrientationFreeKey() const {
  // The 24 rotations of the cube: four spins about X after each of six turns
  // that take +X to one face.
  static const std::vector<std::array<std::array<int, 3>, 3>> kRotations = [] {
    std::vector<std::array<std::array<int, 3>, 3>> rotations;
    // Axes to turn about in order, with -1 for no turn. The rows send +X to +X, -Z, -X, +Z, +Y and
    // -Y.
    static constexpr std::array<std::array<int, 3>, 6> kFaceTurns{
        {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {2, -1, -1}, {2, 2, 2}}};
    for (int spin = 0; spin < 4; ++spin) {
      for (const auto& turns : kFaceTurns) {
        std::array<std::array<int, 3>, 3> images{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
        for (auto& image : images) {
          for (int i = 0; i < spin; ++i) QuarterTurn(image, 0, true);
          for (const int axis : turns) {
            if (axis >= 0) QuarterTurn(image, axis, true);
          }
        }
        rotations.push_back(images);
      }
    }
    return rotations;
  }();
  const auto turned = [](const std::array<std::array<int, 3>, 3>& images, const std::array<int, 3>& v) {
    std::array<int, 3> out{};
    for (int axis = 0; axis < 3; ++axis) {
      for (int i = 0; i < 3; ++i) out[i] += images[axis][i] * v[axis];
    }
    return out;
  };
  std::string best;
  std::string key(stickers_.size(), ' ');
  for (const auto& images : kRotations) {
    // A rotation fills every place exactly once, so key needs no clearing between rotations.
    for (const Sticker& sticker : stickers_)
      key[PlaceOf({turned(images, sticker.centre), turned(images, sticker.normal), sticker.colour})] = sticker.colour;
    if (best.empty() || key < best) best = key;
  }
  return best;
}

int CubeLayout::FaceOf(const std::array<int, 3>& normal) const {
  for (int axis = 0; axis < 3; ++axis) {
    // Numbers the faces -X, +X, -Y, +Y, -Z, +Z as 0 to 5, so halving gives the axis back.
    if (normal[axis] != 0) return axis * 2 + (normal[axis] > 0 ? 1 : 0);
  }
  return 0;
}

int CubeLayout::PlaceOf(const Sticker& sticker) const {
  const int axis = FaceOf(sticker.normal) / 2;
  const int u = (sticker.centre[(axis + 1) % 3] + size_ - 1) / 2;
  const int v = (sticker.centre[(axis + 2) % 3] + size_ - 1) / 2;
  // For size 3, centre (2, 0, -2) facing +X has face 1, u 1 and v 0, so its place is (1 * 3 + 1) *
  // 3 + 0 = 12.
  return (FaceOf(sticker.normal) * size_ + u) * size_ + v;
}

std::string CubeLayout::StickerKey() const {
  std::string key(stickers_.size(), ' ');
  for (const Sticker& sticker : stickers_) key[PlaceOf(sticker)] = sticker.colour;
  return key;
}

char CubeLayout::ColourAt(const std::array<int, 3>& layers, const std::array<int, 3>& normal) const {
  std::array<int, 3> centre{};
  for (int axis = 0; axis < 3; ++axis) centre[static_cast<std::size_t>(axis)] = 2 * layers[axis] - 1 - size_;
  return StickerKey()[static_cast<std::size_t>(PlaceOf({centre, normal, ' '}))];
}

std::vector<int> CubeLayout::PlaceMoves(int code) const {
  CubeLayout turned = *this;
  turned.Turn(code);
  std::vector<int> to(stickers_.size());
  for (std::size_t i = 0; i < stickers_.size(); ++i)
    to[static_cast<std::size_t>(PlaceOf(stickers_[i]))] = PlaceOf(turned.stickers_[i]);
  return to;
}

bool CubeLayout::LooksSolved() const {
  const std::string key = StickerKey();
  const auto side = static_cast<std::size_t>(size_);
  const std::size_t faceSize = side * side;
  for (std::size_t face = 0; face < 6; ++face) {
    // The search runs past the face, so a mismatch counts only inside it. When nothing differs,
    // npos is larger than any bound and the face passes.
    if (key.find_first_not_of(key[face * faceSize], face * faceSize) < (face + 1) * faceSize) return false;
  }
  return true;
}

}  // namespace tools
