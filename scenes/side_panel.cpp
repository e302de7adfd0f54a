/*
 * Builds the parts of a panel at the right edge: a full-size holder, the picture that slides, and
 * its buttons. SidePanel returns the holder and hands out the picture through its last parameter;
 * the button helpers then take that picture as their parent.
 */
#include "scenes/side_panel.h"

#include "platform/theme.h"
#include "scenes/ui_builder.h"
#include "ui/slide_panel.h"

namespace game {
namespace {

namespace theme = platform::theme;
using platform::Vec2;
using ui::Place;

constexpr float kPanelWidth = 460.0f;

}  // namespace

platform::GameObject* SidePanel(platform::Engine& engine, platform::GameObject* canvas, const std::string& name,
                                TextKey title, platform::GameObject*& picture) {
  platform::GameObject* holder = ui::Fill(engine, name, canvas);
  picture =
      ui::Node(engine, name + "Slide", holder, Place{{1.0f, 0.5f}, {0.0f, 0.0f}, {kPanelWidth, 0.0f}, {0.0f, 0.5f}});
  // Stretches the anchors along the whole right edge, so the height of 0 means no difference from
  // the parent's height. The pivot's x of 0 puts the picture's left side on that edge, which
  // leaves it just outside.
  auto* rect = picture->GetComponent<platform::RectTransform>();
  rect->anchorMin = Vec2{1.0f, 0.0f};
  rect->anchorMax = Vec2{1.0f, 1.0f};
  ui::AddImage(picture, theme::sprites::kPanel, platform::Vec4{1.0f});
  ui::AddLabel(ui::Node(engine, "Title", picture, Place{{0.5f, 1.0f}, {0.0f, -70.0f}, {300.0f, 64.0f}, {0.5f, 1.0f}}),
               title, theme::kHeadingSize, theme::kPanelText, true);
  return holder;
}

// `y` is used as it comes, counted upwards from the top edge: a row 200 units down needs -200.
Place SidePanelRow(float y) { return Place{{0.5f, 1.0f}, {0.0f, y}, {kSidePanelButtonWidth, 0.0f}}; }

platform::GameObject* SidePanelButton(platform::Engine& engine, platform::GameObject* picture, const std::string& name,
                                      float y, TextKey text, std::function<void()> click) {
  return ui::Button(engine, picture, name, SidePanelRow(y), text, false, std::move(click))->gameObject();
}

// The click keeps a reference, so the panel must outlive the button.
void SidePanelCloseButton(platform::Engine& engine, platform::GameObject* picture, SlidePanel& panel) {
  ui::IconButton(engine, "CloseBt", picture, Place{{0.0f, 1.0f}, {70.0f, -70.0f}}, "icon/close")->AddOnClick([&panel] {
    panel.Close();
  });
}

}  // namespace game
