#include "scenes/ingame_scene.h"

#include "bridge/native_protocol.h"
#include "core/cube_builder.h"
#include "core/cube_rig.h"
#include "data/h_data_manager.h"
#include "platform/theme.h"
#include "play/camera_view.h"
#include "play/game_manager.h"
#include "play/layer_highlight.h"
#include "play/play_screen_steps.h"
#include "scenes/cube_templates.h"
#include "scenes/help_pages.h"
#include "scenes/ingame_parts.h"
#include "scenes/miniature_spin.h"
#include "scenes/size_switch_panel.h"
#include "scenes/skin_cubes.h"
#include "scenes/ui_builder.h"
#include "shell/player_notice_panel.h"
#include "shell/save_failure_notice.h"

namespace game {
namespace {

using platform::Vec3;

// Seen from the default camera the front face (+X) faces the player, the
// right face (+Z) is on the right and the top (+Y) is up.
constexpr Vec3 kViewDirection{0.78f, 0.48f, 0.48f};
constexpr float kCameraDistance = 2.9f;
constexpr float kStartFieldOfView = 60.0f;
// Aiming a little above the cube puts it in the middle of the swipe band, below the screen's centre.
constexpr Vec3 kAimPoint{0.0f, 0.21f, 0.0f};
// The miniature (a twentieth of the player's cube) sits inside the player's
// cube at the origin, where its turns pivot; the cameras' layer masks keep
// each cube to its own camera.
constexpr float kOpponentCameraDistance = 0.18f;
constexpr float kOpponentFieldOfView = 40.0f;
// Top-right corner, under the versus bar and its gauge, beside the top of the player's cube.
constexpr platform::ViewportRect kOpponentViewport{0.74f, 0.70f, 0.24f, 0.16f};

platform::Camera* AddCamera(platform::Engine& engine, const char* name, Vec3 position, Vec3 target) {
  platform::GameObject* object = engine.CreateObject(name);
  object->SetPosition(position);
  object->SetRotation(glm::quatLookAtLH(glm::normalize(target - position), platform::kUp));
  return object->AddComponent<platform::Camera>();
}

void BuildOpponentCorner(platform::Engine& engine, GameManager& manager) {
  // The opponent controller's object: it spins, and the miniature with it.
  platform::GameObject* controller = engine.CreateObject("OppCubeRoot");
  controller->AddComponent<MiniatureSpin>();
  manager.OppCubeBlock = engine.CreateObject("OppCubeBlock", controller);

  // Not below the spinning object, or the miniature would seem to stand still.
  platform::Camera* camera =
      AddCamera(engine, "OppCamera", glm::normalize(kViewDirection) * kOpponentCameraDistance, Vec3{0.0f});
  camera->fieldOfView = kOpponentFieldOfView;
  camera->nearClip = 0.02f;
  camera->farClip = 1.0f;
  camera->depth = 1;
  camera->clearColor = false;
  camera->cullingMask = platform::layers::Mask(kOppCubesLayer);
  camera->viewport = kOpponentViewport;
}

}  // namespace

void RegisterInGameScene(platform::Engine& engine) {
  RegisterCubeTemplates(engine);
  RegisterHelpTemplates(engine);
  engine.RegisterScene(eSCENE_INGAME, [](platform::Engine& host) { BuildInGameScene(host); });
}

PlayScreen BuildInGameScene(platform::Engine& engine) {
  platform::GameObject* controller = engine.CreateObject(native_objects::kPlayController);
  const PlayScreen screen = AddPlayScreen(*controller);

  platform::Camera* camera =
      AddCamera(engine, "Main Camera", glm::normalize(kViewDirection) * kCameraDistance, kAimPoint);
  camera->fieldOfView = kStartFieldOfView;
  camera->backgroundColor = platform::theme::kBackgroundTop;
  camera->cullingMask = ~(platform::layers::Mask(kOppCubesLayer) | platform::layers::Mask(kShopCubesLayer));
  screen.view->mainCamera = camera;

  screen.rig->CubeBlock = engine.CreateObject("CubeBlock");
  screen.rig->TouchCheckPrefabParent = engine.CreateObject("TouchCheckPrefabParent");
  screen.highlight->testMat = CubeHighlightMaterial(engine);
  BuildOpponentCorner(engine, *screen.manager);

  platform::GameObject* behind = ui::Canvas(engine, "BackCanvas", -10);
  behind->GetComponent<platform::Canvas>()->behindScene = true;
  platform::GameObject* canvas = ui::Canvas(engine, "Canvas");
  BuildInGameHud(engine, canvas, screen);
  BuildInGameEffects(engine, canvas, screen);
  canvas->AddComponent<SaveFailureNotice>();
  canvas->AddComponent<PlayerNoticePanel>();
  // The shop goes over the result (the gold-lack popup leads to it).
  platform::GameObject* shop = ui::Canvas(engine, "ShopCanvas", 20);
  BuildInGamePopups(engine, shop, screen);
  BuildInGameScreens(engine, behind, canvas, ui::Canvas(engine, "PopupCanvas", 10), screen);
  BuildSizeSwitch(engine, screen);

  // Last, so its creation step sees every reference set.
  controller->AddComponent<PlayScreenSteps>()->gameManager = screen.manager;
  return screen;
}

}  // namespace game
