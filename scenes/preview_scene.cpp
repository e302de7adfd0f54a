/*
 * Builds a still stand of the play screen from plain objects: a stickered cube with a turner on
 * it, a camera, and a title band with a pause button. For a versus game it adds a second cube far
 * away, shown in a corner by its own camera. Layers keep the two apart, since each camera's
 * culling mask leaves out what the other one is meant to show. Cubes built on the same engine
 * share their materials, which are looked up by name before being created.
 */
#include "scenes/preview_scene.h"

#include <array>
#include <string>

#include "platform/theme.h"
#include "scenes/preview_turner.h"

namespace game {
namespace {

using platform::Vec2;
using platform::Vec3;
namespace theme = platform::theme;

// Sticker colours by the face each kind starts on: +Y, -Y, +X, -X, +Z, -Z.
struct Face {
  Vec3 normal;
  unsigned color;
};
// The position in this table is also the number in the sticker material's name, so reordering the
// rows changes which colour each name stands for.
constexpr std::array<Face, 6> kFaces{{{{0, 1, 0}, 0xF7F7F2},
                                      {{0, -1, 0}, 0xFFD500},
                                      {{1, 0, 0}, 0x009B48},
                                      {{-1, 0, 0}, 0x0046AD},
                                      {{0, 0, 1}, 0xB71234},
                                      {{0, 0, -1}, 0xFF5800}}};
// Taken off on both sides, so a sticker covers 1 - 2 * 0.06 = 0.88 of the cubie's width and the
// body shows as a border.
constexpr float kStickerInset = 0.06f;
constexpr float kStickerLift = 0.004f;  // above the body, so depth never fights

// Turns a sticker's +Z onto a face normal (one of the six axes).
platform::Quat FacingRotation(Vec3 normal) {
  const Vec3 forward{0, 0, 1};
  if (normal.z > 0.5f) return platform::IdentityQuat();
  // Needs its own case: the cross product of +Z and -Z is zero and would leave no axis to turn
  // about, so a half turn about Y is used.
  if (normal.z < -0.5f) return platform::AngleAxis(180.0f, Vec3{0, 1, 0});
  // For the four side faces the cross product is the axis that carries +Z to the normal: for +X it
  // is +Y, and a quarter turn about +Y takes +Z to +X.
  return platform::AngleAxis(90.0f, glm::cross(forward, normal));
}

// Creates the material on first use and returns the same one afterwards, so a change to it shows
// on every sticker of that face, on both cubes in a versus game.
platform::Material* FaceMaterial(platform::Engine& engine, std::size_t face) {
  const std::string name = "PreviewSticker" + std::to_string(face);
  if (platform::Material* existing = engine.materials().Find(name)) return existing;
  platform::Material* material = engine.materials().Create(name);
  material->color = theme::Rgb(kFaces[face].color);
  material->gloss = 0.35f;
  return material;
}

platform::Material* BodyMaterial(platform::Engine& engine) {
  if (platform::Material* existing = engine.materials().Find("PreviewBody")) return existing;
  platform::Material* material = engine.materials().Create("PreviewBody");
  material->color = theme::kCubieBody;
  material->gloss = 0.2f;
  return material;
}

// Aims the camera at the world origin. The position must not be the origin itself, nor straight
// above or below it, since the view direction would then be zero or parallel to the up vector.
platform::Camera* AddCamera(platform::Engine& engine, const char* name, Vec3 position) {
  platform::GameObject* object = engine.CreateObject(name);
  object->SetPosition(position);
  object->SetRotation(glm::quatLookAtLH(glm::normalize(-position), Vec3{0, 1, 0}));
  return object->AddComponent<platform::Camera>();
}

void AddTitle(platform::Engine& engine, const PlayChoice& play) {
  platform::GameObject* canvasObject = engine.CreateObject("Canvas");
  canvasObject->SetLayer(platform::layers::kUi);
  canvasObject->AddComponent<platform::RectTransform>();
  canvasObject->AddComponent<platform::CanvasScaler>();
  canvasObject->AddComponent<platform::Canvas>();

  platform::GameObject* band = engine.CreateObject("TitleBand", canvasObject);
  auto* bandRect = band->AddComponent<platform::RectTransform>();
  // Both anchors are the same point, so sizeDelta is the band's real size. With the pivot on the
  // top edge, its top lies 40 below the top of the canvas whatever the height.
  bandRect->anchorMin = Vec2{0.5f, 1.0f};
  bandRect->anchorMax = Vec2{0.5f, 1.0f};
  bandRect->pivot = Vec2{0.5f, 1.0f};
  bandRect->anchoredPosition = Vec2{0.0f, -40.0f};
  bandRect->sizeDelta = Vec2{440.0f, 96.0f};
  band->AddComponent<platform::Image>()->sprite = theme::sprites::kPanel;

  platform::GameObject* title = engine.CreateObject("Title", band);
  title->AddComponent<platform::RectTransform>()->Stretch();
  auto* label = title->AddComponent<platform::Label>();
  label->fontSize = theme::kHeadingSize;
  label->color = theme::kPanelText;
  // A 3-cube at stage 12 reads "3x3  Stage 12"; the versus title leaves the size out.
  const std::string size = std::to_string(play.cubeSize) + "x" + std::to_string(play.cubeSize);
  switch (play.kind) {
    case PlayChoice::Kind::Stage: label->SetText(size + "  Stage " + std::to_string(play.stage)); break;
    case PlayChoice::Kind::Classic: label->SetText(size + "  Classic " + std::to_string(play.mode)); break;
    case PlayChoice::Kind::Versus: label->SetText("Versus"); break;
  }

  platform::GameObject* pause = engine.CreateObject("PauseButton", canvasObject);
  auto* pauseRect = pause->AddComponent<platform::RectTransform>();
  // Anchors and pivot share the top-left corner, so the offset is the margin itself: 24 from the
  // left and 32 from the top.
  pauseRect->anchorMin = pauseRect->anchorMax = Vec2{0.0f, 1.0f};
  pauseRect->pivot = Vec2{0.0f, 1.0f};
  pauseRect->anchoredPosition = Vec2{24.0f, -32.0f};
  pauseRect->sizeDelta = Vec2{theme::kIconButtonSize};
  pause->AddComponent<platform::Image>()->sprite = "icon/pause";
  pause->AddComponent<platform::Button>();
}

}  // namespace

// Here edge is the length of the whole cube and not of one cubie, and size must be at least 1
// because the edge is divided by it. Cubies are laid out one unit apart and the root's scale does
// the rest: edge 3 gives a scale of 1 for size 3 and 0.6 for size 5.
platform::GameObject* BuildPreviewCube(platform::Engine& engine, int size, float edge, int layer,
                                       platform::GameObject* parent) {
  platform::GameObject* cube = engine.CreateObject("Cube", parent);
  cube->SetLocalScale(Vec3{edge / static_cast<float>(size)});
  platform::Material* body = BodyMaterial(engine);
  // Centres the cells on the cube's origin, so that it turns about its middle: size 3 gives -1, 0
  // and 1, size 2 gives -0.5 and 0.5.
  const float middle = static_cast<float>(size - 1) * 0.5f;
  for (int x = 0; x < size; ++x) {
    for (int y = 0; y < size; ++y) {
      for (int z = 0; z < size; ++z) {
        const Vec3 cell{static_cast<float>(x) - middle, static_cast<float>(y) - middle, static_cast<float>(z) - middle};
        platform::GameObject* cubie = engine.CreateObject("Cubie", cube);
        cubie->SetLocalPosition(cell);
        auto* bodyRenderer = cubie->AddComponent<platform::MeshRenderer>();
        bodyRenderer->mesh = platform::MeshKind::CubieBody;
        bodyRenderer->material = body;
        for (std::size_t face = 0; face < kFaces.size(); ++face) {
          const Vec3 normal = kFaces[face].normal;
          // The dot product is the cell's distance along the normal, and it reaches middle only in
          // the outermost layer. In size 3 the corner (1, 1, 1) passes for +X, +Y and +Z and gets
          // three stickers, while the centre cell gets none. The 0.01 absorbs rounding.
          if (glm::dot(cell, normal) < middle - 0.01f) continue;  // only the outside shows stickers
          platform::GameObject* sticker = engine.CreateObject("Sticker", cubie);
          // Half a cubie out from its centre, plus the lift: 0.504 along the normal.
          sticker->SetLocalPosition(normal * (0.5f + kStickerLift));
          sticker->SetLocalRotation(FacingRotation(normal));
          sticker->SetLocalScale(Vec3{1.0f - 2.0f * kStickerInset, 1.0f - 2.0f * kStickerInset, 1.0f});
          auto* renderer = sticker->AddComponent<platform::MeshRenderer>();
          renderer->mesh = platform::MeshKind::Sticker;
          renderer->material = FaceMaterial(engine, face);
        }
      }
    }
  }
  // Has to follow the loops, so that the cubies and stickers already exist when the layer is
  // passed down.
  cube->SetLayerRecursively(layer);
  return cube;
}

PreviewScene BuildPreviewScene(platform::Engine& engine, const PlayChoice& play) {
  PreviewScene scene;
  // Up and toward +Z from the front, so the front, right and top faces all show.
  scene.camera = AddCamera(engine, "Main Camera", Vec3{10.0f, 6.2f, 6.2f});
  scene.camera->fieldOfView = 40.0f;
  scene.camera->backgroundColor = theme::kBackgroundTop;
  // Draws all layers but the opponent's, so the miniature can't turn up in the main picture.
  scene.camera->cullingMask = ~platform::layers::Mask(platform::layers::kOppCubes);
  const bool versus = play.kind == PlayChoice::Kind::Versus;
  // Versus always shows a 3-cube, whatever cubeSize the choice carries.
  const int size = versus ? 3 : play.cubeSize;
  scene.cube = BuildPreviewCube(engine, size, 3.0f, platform::layers::kDefault);
  // The turner sits on the cube it turns and gets the same size the cube was built with; the two
  // must agree.
  auto* turner = scene.cube->AddComponent<PreviewTurner>();
  turner->cube = scene.cube;
  turner->size = size;
  if (versus) {
    // The opponent's miniature: far from the player's cube, seen only by its own camera in the top-right corner.
    platform::GameObject* anchor = engine.CreateObject("OppCubeAnchor");
    anchor->SetPosition(Vec3{0.0f, 100.0f, 0.0f});
    // Assigned only in a versus game, so callers must check for it in the other kinds.
    scene.opponentCube = BuildPreviewCube(engine, 3, 3.0f, platform::layers::kOppCubes, anchor);
    platform::GameObject* eye = engine.CreateObject("OppCamera");
    const Vec3 offset{10.0f, 6.2f, 6.2f};
    // The same offset as the main camera has from its cube, with the same field of view, so both
    // cubes are seen from the same angle.
    eye->SetPosition(anchor->position() + offset);
    eye->SetRotation(glm::quatLookAtLH(glm::normalize(-offset), Vec3{0, 1, 0}));
    auto* camera = eye->AddComponent<platform::Camera>();
    camera->fieldOfView = 40.0f;
    camera->depth = 1;
    // Leaves the main camera's picture standing behind the miniature instead of painting a
    // background over that corner.
    camera->clearColor = false;
    camera->cullingMask = platform::layers::Mask(platform::layers::kOppCubes);
    // Fractions of the screen, as left, bottom, width and height: it spans 0.68 to 0.98 across and
    // 0.70 to 0.87 up, which leaves the strip above it free.
    camera->viewport = platform::ViewportRect{0.68f, 0.70f, 0.3f, 0.17f};
  }
  AddTitle(engine, play);
  return scene;
}

}  // namespace game
