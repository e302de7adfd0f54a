// The plain intro: the game's title for 1.5 s while the store starts, then
// the main menu.

#include "data/h_data_manager.h"
#include "platform/routine.h"
#include "platform/theme.h"
#include "scenes/game_scenes.h"
#include "scenes/store_and_bridge.h"
#include "scenes/ui_builder.h"

namespace game {
namespace {

constexpr double kIntroSeconds = 1.5;

class PlainIntro : public platform::Component {
 protected:
  void Start() override { StartRoutine(ToMenu()); }

 private:
  platform::Routine ToMenu() {
    co_await platform::WaitRealSeconds{kIntroSeconds};
    engine().LoadScene(eSCENE_MAIN);
  }
};

void BuildIntro(platform::Engine& engine) {
  namespace theme = platform::theme;
  CreateStoreAndBridge(engine);
  engine.CreateObject("Main Camera")->AddComponent<platform::Camera>()->backgroundColor = theme::kBackgroundTop;
  platform::GameObject* canvas = ui::Canvas(engine, "Canvas");
  ui::AddLabel(ui::Node(engine, "Title", canvas, ui::Place{platform::Vec2{0.5f}, {0.0f, 60.0f}, {640.0f, 120.0f}}),
               TextKey::GameTitle, theme::kTitleSize, theme::kGold, true);
  canvas->AddComponent<PlainIntro>();
}

}  // namespace

void RegisterIntroScene(platform::Engine& engine) { engine.RegisterScene(eSCENE_Intro, BuildIntro); }

}  // namespace game
