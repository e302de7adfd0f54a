#include "scenes/ingame_scene.h"

#include "bridge/native_protocol.h"
#include "core/cube_builder.h"
#include "core/cube_rig.h"
#include "data/game_kinds.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/theme.h"
#include "play/camera_view.h"
#include "play/game_manager.h"
#include "play/layer_highlight.h"
#include "play/play_screen_steps.h"
#include "scenes/cube_templates.h"
#include "scenes/help_pages.h"
#include "scenes/ingame_parts.h"
#include "scenes/size_switch_panel.h"
#include "scenes/skin_cubes.h"
#include "scenes/ui_builder.h"
#include "text/file_notice_texts.h"
#include "ui/player_notice_panel.h"
#include "ui/save_failure_notice.h"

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

platform::Camera* AddCamera(platform::Engine& engine, const char* name, Vec3 position, Vec3 target) {
  platform::GameObject* object = engine.CreateObject(name);
  object->SetPosition(position);
  object->SetRotation(glm::quatLookAtLH(glm::normalize(target - position), platform::kUp));
  return object->AddComponent<platform::Camera>();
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

  platform::GameObject* behind = ui::Canvas(engine, "BackCanvas", -10);
  behind->GetComponent<platform::Canvas>()->behindScene = true;
  platform::GameObject* canvas = ui::Canvas(engine, "Canvas");
  BuildInGameHud(engine, canvas, screen);
  BuildInGameEffects(engine, canvas, screen);
  const int language = CurrentSession(engine).languageCode;
  canvas->AddComponent<SaveFailureNotice>()->words = SaveFailureWords(language);
  canvas->AddComponent<PlayerNoticePanel>()->words = [&engine](const platform::PlayerNotice& notice) {
    return FileNoticeWords(notice, CurrentSession(engine).languageCode);
  };
  // The shop goes over the result (the gold-lack popup leads to it).
  platform::GameObject* shop = ui::Canvas(engine, "ShopCanvas", 20);
  BuildInGamePopups(engine, shop, screen);
  BuildInGameScreens(engine, behind, canvas, ui::Canvas(engine, "PopupCanvas", 10), screen);
  BuildVersus(engine, canvas, screen, kViewDirection);
  BuildSizeSwitch(engine, screen);

  // Last, so its creation step sees every reference set.
  controller->AddComponent<PlayScreenSteps>()->gameManager = screen.manager;
  return screen;
}

}  // namespace game
