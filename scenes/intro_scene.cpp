// The intro: the game's title while the store starts, then after 1.5 s the
// start-up routing (agreement, consent, cross-promotion or the main menu).

#include "consent/intro_scene.h"

#include "bridge/native_protocol.h"
#include "data/game_kinds.h"
#include "platform/theme.h"
#include "promo/json_loader.h"
#include "promo/more_manager.h"
#include "scenes/game_scenes.h"
#include "scenes/moregames_scene.h"
#include "scenes/store_and_bridge.h"
#include "scenes/ui_builder.h"

namespace game {
namespace {

void BuildIntro(platform::Engine& engine) {
  namespace theme = platform::theme;
  CreateStoreAndBridge(engine);
  // Ready for the native layer's catalogue configuration, which may come first.
  MoreManager::Instance(engine);
  engine.CreateObject("Main Camera")->AddComponent<platform::Camera>()->backgroundColor = theme::kBackgroundTop;
  platform::GameObject* canvas = ui::Canvas(engine, "Canvas");
  ui::AddLabel(ui::Node(engine, "Title", canvas, ui::Place{platform::Vec2{0.5f}, {0.0f, 60.0f}, {640.0f, 120.0f}}),
               TextKey::GameTitle, theme::kTitleSize, theme::kGold, true);
  canvas->AddComponent<IntroScene>()->crossPromotionDue = CrossPromotionDue(engine);
  engine.CreateObject(native_objects::kTopicList)->AddComponent<JSONLoader>();
}

}  // namespace

void RegisterIntroScene(platform::Engine& engine) { engine.RegisterScene(eSCENE_Intro, BuildIntro); }

}  // namespace game
