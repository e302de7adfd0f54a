/*
 * Builds a one-panel main menu with two buttons that each start a game. RegisterStandInMainMenu
 * gives the engine a builder for the scene; the builder reads the last cube size from the shared
 * store, works out a stage and a classic PlayChoice for it, and binds each choice to a button. A
 * click hands that choice to StartGame, and if the game cannot start, the screen stays and a
 * warning is logged.
 */
#include "scenes/standin_scene.h"

#include <algorithm>
#include <string>

#include "data/h_data_manager.h"
#include "mode_select/game_start.h"
#include "platform/theme.h"
#include "play/play_mode.h"
#include "scenes/play_launcher.h"
#include "scenes/ui_builder.h"

namespace game {
namespace {

using platform::Vec2;
using ui::Place;
namespace theme = platform::theme;

constexpr Vec2 kCentre{0.5f};

std::string SizeName(int size) {
  const std::string n = std::to_string(size);
  return n + "x" + n + "x" + n;
}

// The games offered: the frontier stage of the last size played, and its classic game.
PlayChoice NextStage(const hDataManager& store, int size) {
  PlayChoice choice;
  choice.kind = PlayChoice::Kind::Stage;
  choice.cubeSize = size;
  // Slot 0 belongs to size 2, so size must be at least 2. A stored 4 offers stage 5, and the cap
  // keeps a stored kStageCount from offering a stage one past the last.
  choice.stage = std::min(store.iNextStage[static_cast<std::size_t>(size - 2)] + 1, kStageCount);
  return choice;
}

PlayChoice NextClassic(const hDataManager& store, int size) {
  PlayChoice choice;
  choice.kind = PlayChoice::Kind::Classic;
  choice.cubeSize = size;
  // The stored style need not be a classic one, for example after a stage game; then
  // eGameStyle_Simul_1 is offered.
  choice.mode = IsClassicStyle(store.gameStyle) ? store.gameStyle : eGameStyle_Simul_1;
  return choice;
}

void BuildStandIn(platform::Engine& engine, const std::string& title) {
  platform::GameObject* eye = engine.CreateObject("Main Camera");
  eye->AddComponent<platform::Camera>()->backgroundColor = theme::kBackgroundTop;

  hDataManager& store = hDataManager::getInstance(engine);
  // A size outside 2 to 8 becomes 3, which keeps the index size - 2 in NextStage between 0 and 6.
  const int size = store.stage_cubeSize >= 2 && store.stage_cubeSize <= 8 ? store.stage_cubeSize : 3;
  platform::GameObject* canvas = ui::Canvas(engine, "Canvas");
  platform::GameObject* panel =
      ui::Node(engine, "StandInPanel", canvas, Place{kCentre, {0.0f, 0.0f}, {620.0f, 620.0f}});
  ui::AddImage(panel, theme::sprites::kPanel, platform::Vec4{1.0f});
  ui::AddLabel(ui::Node(engine, "Title", panel, Place{{0.5f, 1.0f}, {0.0f, -40.0f}, {560.0f, 80.0f}, {0.5f, 1.0f}}),
               title, theme::kTitleSize, theme::kPanelText, true);
  ui::AddLabel(ui::Node(engine, "Note", panel, Place{kCentre, {0.0f, 130.0f}, {560.0f, 80.0f}}),
               "This screen is still being built.\nPlay on from here:", theme::kBodySize, theme::kSecondaryText);

  const PlayChoice stage = NextStage(store, size);
  const PlayChoice classic = NextClassic(store, size);
  // Each button keeps its own copy of this lambda and of its choice, so the games offered are
  // fixed when the screen is built, while the store is fetched again on each click.
  const auto start = [&engine](const PlayChoice& choice) {
    if (!StartGame(engine, hDataManager::getInstance(engine), choice)) {
      engine.log().Warning("stand-in", "the offered game cannot start; the screen stays as it is");
    }
  };
  ui::TextButton(engine, "StageBt", panel, Place{kCentre, {0.0f, -20.0f}, {480.0f, 0.0f}},
                 "Stage " + std::to_string(stage.stage) + "  " + SizeName(size), ui::ButtonLook::Primary)
      ->AddOnClick([start, stage] { start(stage); });
  ui::TextButton(engine, "ClassicBt", panel, Place{kCentre, {0.0f, -140.0f}, {480.0f, 0.0f}},
                 "Classic " + SizeName(size))
      ->AddOnClick([start, classic] { start(classic); });
}

}  // namespace

void RegisterStandInMainMenu(platform::Engine& engine) {
  engine.RegisterScene(eSCENE_MAIN, [](platform::Engine& host) { BuildStandIn(host, "Main menu"); });
}

}  // namespace game
