/*
 * Gives each skin button of the shop a small cube in the 3D world and a camera aimed at it. Both
 * are handed to a SkinCubeView on the button. Cubes and cameras share one layer, so these cameras
 * draw nothing from other layers.
 */
#include "scenes/skin_cubes.h"

#include <string>

#include "core/cube_builder.h"
#include "platform/render.h"
#include "shop/shop.h"
#include "shop/skin_cube_view.h"

namespace game {
namespace {

using platform::Vec3;

constexpr int kShownSize = 3;
// Beyond every scene camera's far plane, one cube per ten units.
constexpr Vec3 kFirstCube{1000.0f, 1000.0f, 0.0f};
constexpr float kCubeSpacing = 10.0f;
constexpr Vec3 kViewDirection{0.78f, 0.62f, 0.48f};
constexpr float kViewDistance = 3.4f;
constexpr float kFieldOfView = 30.0f;

platform::GameObject* BuildCube(platform::Engine& engine, int skin, Vec3 position) {
  platform::GameObject* root = engine.CreateObject("SkinCube" + std::to_string(skin));
  // The skin number ends the template's name, and a third of a unit per cubie makes the whole cube
  // 1 unit wide.
  BuildCubies(engine, std::string(kCubieTemplate) + std::to_string(skin), root, kShownSize,
              1.0f / static_cast<float>(kShownSize), [](platform::GameObject&, int, int, int) {});
  root->SetPosition(position);
  // Comes after the cubies are made, so that they get the layer too.
  root->SetLayerRecursively(kShopCubesLayer);
  return root;
}

platform::Camera* BuildCamera(platform::Engine& engine, int skin, Vec3 target) {
  platform::GameObject* object = engine.CreateObject("SkinCubeCamera" + std::to_string(skin));
  const Vec3 position = target + glm::normalize(kViewDirection) * kViewDistance;
  object->SetPosition(position);
  object->SetRotation(glm::quatLookAtLH(glm::normalize(target - position), platform::kUp));
  auto* camera = object->AddComponent<platform::Camera>();
  camera->fieldOfView = kFieldOfView;
  // Seen from 3.4 away, a cube of edge 1 lies between about 2.5 and 4.3 deep, well inside 1 to 6.
  // Its neighbours, 10 units along x, fall behind the camera or beyond the far plane.
  camera->nearClip = 1.0f;
  camera->farClip = 6.0f;
  camera->clearColor = false;
  camera->overUi = true;
  camera->cullingMask = platform::layers::Mask(kShopCubesLayer);
  object->SetActive(false);  // its button shows it
  return camera;
}

}  // namespace

void AddSkinCubeViews(platform::Engine& engine, const Shop& shop) {
  for (std::size_t skin = 0; skin < shop.CubeButtons.size(); ++skin) {
    const int index = static_cast<int>(skin);
    // Skin 3 stands at x = 1030.
    const Vec3 position = kFirstCube + Vec3{kCubeSpacing * static_cast<float>(skin), 0.0f, 0.0f};
    auto* view = shop.CubeButtons[skin]->AddComponent<SkinCubeView>();
    view->cube = BuildCube(engine, index, position);
    view->camera = BuildCamera(engine, index, position);
  }
}

}  // namespace game
