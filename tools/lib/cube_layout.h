#pragma once
// A bare model of an N x N x N cube's stickers for the table maker: quarter
// turns by move code and the pattern of colours the player would see. Only the
// look matters here, so whole-cube orientation and hidden pieces are ignored.

#include <array>
#include <string>
#include <vector>

namespace tools {

class CubeLayout {
 public:
  explicit CubeLayout(int size);

  // Move code 18 x axis + 9 when the direction is false + layer (1..size).
  // Codes above 53, and layers the cube does not have, turn nothing.
  void Turn(int code);
  // One character per sticker place, face by face: equal keys look the same.
  std::string StickerKey() const;
  // The least StickerKey over the 24 orientations of the whole cube: equal
  // keys are one layout seen from two sides.
  std::string OrientationFreeKey() const;
  // The colour ('A' + 2 x axis + 1 for the positive side) of the sticker on
  // the cubie at layers `layers` (1..size) that faces `normal` (one axis, +-1).
  char ColourAt(const std::array<int, 3>& layers, const std::array<int, 3>& normal) const;
  // Where each sticker place (an index into StickerKey) goes when `code` turns.
  std::vector<int> PlaceMoves(int code) const;
  // Every face shows one colour (as after turning every layer of one axis).
  bool LooksSolved() const;

 private:
  struct Sticker {
    std::array<int, 3> centre;  // doubled, centred coordinates of its cubie
    std::array<int, 3> normal;
    char colour;
  };
  int FaceOf(const std::array<int, 3>& normal) const;
  int PlaceOf(const Sticker& sticker) const;

  int size_;
  std::vector<Sticker> stickers_;
};

}  // namespace tools
