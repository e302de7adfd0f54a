/*
 * Lays out the key help as a centred panel sized from the number of text lines. A title and one
 * row for each line are stacked downwards from the top edge. The panel then goes hidden onto the
 * popup stack, and KeyTurns keeps the pointer to it.
 */
#include "scenes/key_map_panel.h"

#include <string>

#include "platform/theme.h"
#include "play/key_turns.h"
#include "scenes/ui_builder.h"
#include "text/key_map_texts.h"

namespace game {
namespace {

namespace theme = platform::theme;
using platform::Vec2;

constexpr float kWidth = 680.0f;
constexpr float kLineHeight = 34.0f;
constexpr float kPadding = 20.0f;
constexpr float kTitleHeight = 50.0f;

}  // namespace

platform::GameObject* BuildKeyMapPanel(platform::Engine& engine, platform::GameObject* canvas, KeyTurns& keys) {
  const auto lines = static_cast<float>(kKeyMapLines.size());
  const float height = kPadding * 2.0f + kTitleHeight + lines * kLineHeight;
  // Over the cube's lower half, clear of the top band's counters and the bottom buttons.
  platform::GameObject* panel =
      ui::Node(engine, "KeyMapPanel", canvas, ui::Place{Vec2{0.5f}, Vec2{0.0f, -180.0f}, Vec2{kWidth, height}});
  // Without this the panel would take pointer drags meant for the cube beneath it.
  ui::AddImage(panel, theme::sprites::kPanel, platform::Vec4{1.0f, 1.0f, 1.0f, 0.92f})->raycastTarget = false;
  const float top = height * 0.5f - kPadding;
  ui::AddLabel(ui::Node(engine, "KeyMapTitle", panel,
                        ui::Place{Vec2{0.5f}, Vec2{0.0f, top - kTitleHeight * 0.5f}, Vec2{kWidth, kTitleHeight}}),
               TextKey::KeyMapTitle, theme::kBodySize, theme::kPanelText, true);
  // Positions are centres, hence the half heights. With six lines the panel is 294 high and top is
  // 127: the title sits at 102, the rows run from 60 to -110, and the last ends at -127, one
  // padding above the edge.
  float y = top - kTitleHeight - kLineHeight * 0.5f;
  for (const TextKey line : kKeyMapLines) {
    platform::GameObject* row = ui::Node(
        engine, "KeyMapLine", panel, ui::Place{Vec2{0.5f}, Vec2{0.0f, y}, Vec2{kWidth - kPadding * 2.0f, kLineHeight}});
    ui::AddLabel(row, line, theme::kSmallSize * 0.85f, theme::kSecondaryText)->alignment =
        platform::TextAnchor::MiddleLeft;
    y -= kLineHeight;
  }
  panel->SetActive(false);
  ui::AddPopup(panel);  // the back key hides it
  keys.keyMap = panel;
  return panel;
}

}  // namespace game
