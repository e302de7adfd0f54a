/*
 * Adds the size button to the mission badge and fills the size popup's layer with a panel of seven
 * choices. The button's click goes to the badge component, which knows the layer; a size's click
 * goes to the popup component with the chosen size. Both objects must exist already, since this
 * code only adds to them.
 */
#include "scenes/size_switch_panel.h"

#include <string>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "mode_select/size_switch.h"
#include "platform/theme.h"
#include "play/game_manager.h"
#include "play/play_popups.h"
#include "play/timer_text.h"
#include "scenes/play_screen.h"
#include "scenes/ui_builder.h"
#include "text/cube_size_name.h"

namespace game {
namespace {

using platform::Vec2;
using ui::Place;
namespace theme = platform::theme;
namespace sprites = theme::sprites;

}  // namespace

void BuildSizeSwitch(platform::Engine& engine, const PlayScreen& screen) {
  GameManager& manager = *screen.manager;
  platform::GameObject* layer = screen.popups->_SimulCubeTypeObject;
  // Without a badge or a popup layer nothing is built, not even half of the switch.
  if (manager.SimulImg == nullptr || layer == nullptr) return;

  auto* badge = manager.SimulImg->AddComponent<SimulImg>();
  badge->typeChangeObject = layer;
  // Read once here, so the button starts with the name of the size in play at build time.
  const int size = CurrentGame(engine).cubeSize;
  ui::TextButton(engine, "TypeChangeBt", manager.SimulImg, Place{{0.5f, 0.0f}, {0.0f, -36.0f}, {140.0f, 52.0f}},
                 CubeSizeName(size), ui::ButtonLook::Secondary, theme::kSmallSize)
      ->AddOnClick([badge] { badge->typeChangeBt(); });

  auto* popup = layer->AddComponent<SimulCubeTypePopup>();
  // Looks the timer up when it runs, not now, so a timer set later is found and a missing one is
  // passed over.
  popup->StopTimer = [&manager] {
    if (manager.timer != nullptr) manager.timer->isStart = false;
  };
  platform::GameObject* panel = ui::Node(engine, "CubeSizePopup", layer, Place{Vec2{0.5f}, {}, {560.0f, 520.0f}});
  ui::AddImage(panel, sprites::kPanel, platform::Vec4{1.0f});
  ui::AddLabel(ui::Node(engine, "Title", panel, Place{{0.5f, 1.0f}, {0.0f, -56.0f}, {400.0f, 64.0f}}),
               TextKey::CubeSize, theme::kHeadingSize, theme::kPanelText, true);
  ui::IconButton(engine, "CloseBt", panel, Place{{1.0f, 1.0f}, {-70.0f, -62.0f}}, "icon/close")->AddOnClick([popup] {
    popup->PopupClose();
  });
  for (int cube = 2; cube <= 8; ++cube) {
    const int slot = cube - 2;
    // Three to a row; the last, alone on its row, in the middle.
    const float column = cube == 8 ? 0.0f : static_cast<float>(slot % 3 - 1);
    // Size 5 is slot 3: row 1, column -1, so it sits at (-166, -40). Size 8 is slot 6: row 2, at
    // (0, -170).
    const int row = slot / 3;
    const Vec2 at{column * 166.0f, 90.0f - static_cast<float>(row) * 130.0f};
    platform::Button* button =
        ui::TextButton(engine, "Size" + std::to_string(cube) + "Bt", panel, Place{Vec2{0.5f}, at, {150.0f, 110.0f}},
                       CubeSizeName(cube), ui::ButtonLook::Secondary, theme::kButtonTextSize);
    button->AddOnClick([popup, cube] { popup->CubeSizeTrans(cube); });
    // Both arrays are indexed by size - 2, so slot 0 is size 2 and slot 6 is size 8.
    popup->sizeBts[static_cast<std::size_t>(slot)] = button->gameObject()->GetComponent<platform::Image>();
    popup->crtSizeBts[static_cast<std::size_t>(slot)] = sprites::kSavedButton;
  }
}

}  // namespace game
