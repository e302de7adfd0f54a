/*
 * Registers builders for cubies and touch tiles under template names, so the engine can make an
 * object when one is asked for. A cubie is assembled from shared materials whose values come from
 * CubeSkinLook, while a tile carries layer numbers and a collider but no renderer. The order in
 * which a builder creates children matters, because it gives them the child numbers the templates
 * promise.
 */
#include "scenes/cube_templates.h"

#include <array>
#include <string>

#include "core/cube_data.h"
#include "core/cube_geometry.h"
#include "scenes/cube_skins.h"

namespace game {
namespace {

using platform::GameObject;
using platform::Vec3;

constexpr int kSmallestCube = 2;
constexpr int kLargestCube = 8;
// Taken off both sides, it leaves a sticker 0.88 of the edge wide with a rim of body around it.
constexpr float kStickerInset = 0.06f;  // of the cubie's edge, on each side
constexpr float kStickerLift = 0.004f;  // above the body, so depth never fights
constexpr float kTileThickness = 0.02f;

// Sticker children 1 ... 6 in order.
constexpr std::array<Vec3, 6> kStickerNormals{{{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}}};

// Turns a sticker's forward axis (+Z) onto one of the six face normals.
platform::Quat FacingRotation(Vec3 normal) {
  // The two Z normals need their own cases: their cross product with the forward axis is zero and
  // gives no axis to turn about. For +X the product is +Y, and 90 degrees about +Y carries +Z onto
  // +X.
  if (normal.z > 0.5f) return platform::IdentityQuat();
  if (normal.z < -0.5f) return platform::AngleAxis(180.0f, platform::kUp);
  return platform::AngleAxis(90.0f, glm::cross(platform::kForward, normal));
}

// Materials are shared by every cubie of a skin and made once per engine.
template <typename Describe>
platform::Material* SharedMaterial(platform::Engine& engine, const std::string& name, Describe describe) {
  // The name alone decides: once a material exists, `describe` is not run again, so two different
  // looks must not share a name.
  if (platform::Material* existing = engine.materials().Find(name)) return existing;
  platform::Material* material = engine.materials().Create(name);
  material->name = name;
  describe(*material);
  return material;
}

platform::Material* BodyMaterial(platform::Engine& engine, int skin) {
  return SharedMaterial(engine, "CubeSkin" + std::to_string(skin) + "/Body", [skin](platform::Material& material) {
    const CubeSkin& look = CubeSkinLook(skin);
    material.color = look.bodyColor;
    // The body takes half the skin's gloss, 0.175 for Classic's 0.35, so it shines less than its
    // stickers.
    material.gloss = look.gloss * 0.5f;
    material.emission = look.bodyEmission;
  });
}

platform::Material* StickerMaterial(platform::Engine& engine, int skin, std::size_t sticker) {
  const std::string name = "CubeSkin" + std::to_string(skin) + "/Sticker" + std::to_string(sticker + 1);
  return SharedMaterial(engine, name, [skin, sticker](platform::Material& material) {
    const CubeSkin& look = CubeSkinLook(skin);
    material.color = look.stickerColors[sticker];
    material.pattern = look.stickerPatterns[sticker];
    material.gloss = look.gloss;
    material.emission = look.stickerEmission;
  });
}

GameObject* BuildCubie(platform::Engine& engine, int skin) {
  GameObject* root = engine.CreateObject("CubeObject" + std::to_string(skin));
  // An empty child that holds place 0, so the stickers land on 1 to 6 and the body, created last,
  // on 7.
  engine.CreateObject("Core", root);
  for (std::size_t sticker = 0; sticker < kStickerNormals.size(); ++sticker) {
    GameObject* object = engine.CreateObject("Sticker" + std::to_string(sticker + 1), root);
    const Vec3 normal = kStickerNormals[sticker];
    object->SetLocalPosition(normal * (0.5f + kStickerLift));
    object->SetLocalRotation(FacingRotation(normal));
    object->SetLocalScale(Vec3{1.0f - 2.0f * kStickerInset, 1.0f - 2.0f * kStickerInset, 1.0f});
    auto* renderer = object->AddComponent<platform::MeshRenderer>();
    renderer->mesh = platform::MeshKind::Sticker;
    renderer->material = StickerMaterial(engine, skin, sticker);
    object->SetActive(false);
  }
  GameObject* body = engine.CreateObject("Body", root);
  auto* renderer = body->AddComponent<platform::MeshRenderer>();
  renderer->mesh = platform::MeshKind::CubieBody;
  renderer->material = BodyMaterial(engine, skin);
  return root;
}

// Ties a tile name to an axis and a direction. Front and Back are the X faces, Right and Left the
// Z faces.
struct TileFace {
  const char* name;
  int normalAxis;  // 0 X, 1 Y, 2 Z
  bool positive;
};
// In the order the tiles are built; the names are what the gestures compare.
constexpr std::array<TileFace, 6> kTileFaces{{{"FrontTouch(Clone)", 0, true},
                                              {"BackTouch(Clone)", 0, false},
                                              {"RightTouch(Clone)", 2, true},
                                              {"LeftTouch(Clone)", 2, false},
                                              {"TopTouch(Clone)", 1, true},
                                              {"BottomTouch(Clone)", 1, false}}};

// Lays size x size tiles over each face, 54 in all for size 3. The cube has edge 1 whatever its
// size, so a tile's edge is 1 / size.
GameObject* BuildTouchTiles(platform::Engine& engine, int size) {
  GameObject* root = engine.CreateObject("TouchChecks_" + std::to_string(size));
  const float edge = 1.0f / static_cast<float>(size);
  for (const TileFace& face : kTileFaces) {
    // The two axes that span the face, found by stepping round X, Y, Z: a Z face gives X and Y.
    const int first = (face.normalAxis + 1) % 3;
    const int second = (face.normalAxis + 2) % 3;
    for (int a = 1; a <= size; ++a) {
      for (int b = 1; b <= size; ++b) {
        // Layer numbers count from 1, and the face's own axis is fixed at its outer layer. On the
        // front face of a size 3 cube, a = 1 and b = 2 give X 3, Y 1, Z 2.
        std::array<int, 3> lines{};
        lines[static_cast<std::size_t>(face.normalAxis)] = face.positive ? size : 1;
        lines[static_cast<std::size_t>(first)] = a;
        lines[static_cast<std::size_t>(second)] = b;

        GameObject* tile = engine.CreateObject(face.name, root);
        Vec3 position{0.0f};
        position[face.normalAxis] = face.positive ? 0.5f : -0.5f;
        position[first] = GridCoordinate(a - 1, size, edge);
        position[second] = GridCoordinate(b - 1, size, edge);
        tile->SetLocalPosition(position);
        auto* data = tile->AddComponent<touchCheckData>();
        data->Xdata = lines[0];
        data->Ydata = lines[1];
        data->Zdata = lines[2];

        GameObject* colliderObject = engine.CreateObject("Collider", tile);
        auto* collider = colliderObject->AddComponent<platform::BoxCollider>();
        collider->size = Vec3{edge};
        // Starts as a cube of the tile's edge, then is flattened along the face normal.
        collider->size[face.normalAxis] = kTileThickness;
      }
    }
  }
  return root;
}

}  // namespace

void RegisterCubeTemplates(platform::Engine& engine) {
  for (int skin = 0; skin < kCubeSkinCount; ++skin) {
    // `skin` is captured by value, because the builder can run after this loop variable is gone.
    engine.RegisterTemplate("Prefabs/CubeObject" + std::to_string(skin),
                            [skin](platform::Engine& host) { return BuildCubie(host, skin); });
  }
  for (int size = kSmallestCube; size <= kLargestCube; ++size) {
    engine.RegisterTemplate("Prefabs/TouchChecks_" + std::to_string(size),
                            [size](platform::Engine& host) { return BuildTouchTiles(host, size); });
  }
}

// Goes through the same lookup by name, so repeated calls on one engine return the same material.
platform::Material* CubeHighlightMaterial(platform::Engine& engine) {
  return SharedMaterial(engine, "CubeHighlight", [](platform::Material& material) {
    material.color = kCubieBodyHighlighted;
    material.gloss = 0.2f;
  });
}

}  // namespace game
