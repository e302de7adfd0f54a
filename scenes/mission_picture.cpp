/*
 * Builds the six squares of an unfolded cube and returns the MissionPicture that holds their
 * images. The caller's place gives the position only, since its size is overwritten from cell. The
 * squares start in one neutral colour and can be recoloured through faces.
 */
#include "scenes/mission_picture.h"

#include <array>
#include <string>

#include "platform/theme.h"
#include "text/mission_picture.h"

namespace game {
namespace {

using platform::Vec2;

// Where each NetFace sits in the cross, in cells from the top left.
constexpr std::array<Vec2, kNetFaces> kNetCells{Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{2, 1}, Vec2{3, 1}, Vec2{1, 2}};
constexpr float kCellGap = 0.1f;  // of a cell, between neighbours

}  // namespace

MissionPicture* BuildMissionPicture(platform::Engine& engine, platform::GameObject* parent, ui::Place place,
                                    float cell) {
  place.size = Vec2{4.0f * cell, 3.0f * cell};
  platform::GameObject* net = ui::Node(engine, "MissionImg", parent, place);
  auto* picture = net->AddComponent<MissionPicture>();
  for (std::size_t face = 0; face < kNetCells.size(); ++face) {
    // Top-left anchors make y negative downwards: with cell 10, face 4 at cell (3, 1) lies at (30,
    // -10) and measures 9, leaving 1 to its neighbour.
    platform::GameObject* square = ui::Node(engine, "Face" + std::to_string(face), net,
                                            ui::Place{{0.0f, 1.0f},
                                                      {kNetCells[face].x * cell, -kNetCells[face].y * cell},
                                                      Vec2{cell * (1.0f - kCellGap)},
                                                      {0.0f, 1.0f}});
    picture->faces[face] = ui::AddImage(square, platform::theme::sprites::kRounded, platform::theme::kStarLost);
    picture->faces[face]->raycastTarget = false;
  }
  return picture;
}

}  // namespace game
