/*
 * Builds a notice out of UI objects: a panel of fixed size holding two text lines, the title in
 * its upper half and the detail in its lower. AddNoticePanel places the panel and gives it its
 * picture, then AddLine hangs each label under it, both through UiObject. No pointer to the panel
 * is kept here, so taking it away again is up to the caller.
 */
#include "ui/notice_panel.h"

#include "platform/theme.h"
#include "platform/ui.h"

namespace game {
namespace {

namespace theme = platform::theme;
using platform::Vec2;

constexpr Vec2 kPanelSize{640.0f, 96.0f};
constexpr float kTextInset = 20.0f;

platform::GameObject* UiObject(platform::Engine& engine, const char* name, platform::GameObject* parent) {
  platform::GameObject* object = engine.CreateObject(name, parent);
  object->SetLayer(platform::layers::kUi);
  object->AddComponent<platform::RectTransform>();
  return object;
}

// One line of the panel, filling its upper or lower half.
void AddLine(platform::Engine& engine, platform::GameObject* panel, const char* name, const std::string& text,
             bool upper, float size, platform::Vec4 color, bool bold) {
  platform::GameObject* object = UiObject(engine, name, panel);
  auto* rect = object->GetComponent<platform::RectTransform>();
  rect->anchorMin = Vec2{0.0f, upper ? 0.5f : 0.0f};
  rect->anchorMax = Vec2{1.0f, upper ? 1.0f : 0.5f};
  // Offsets count from the anchors at half height: in a panel 96 high the upper line runs from 46
  // to 88 and the lower from 8 to 50.
  rect->SetOffsets(Vec2{kTextInset, upper ? -2.0f : 8.0f}, Vec2{-kTextInset, upper ? -8.0f : 2.0f});
  auto* label = object->AddComponent<platform::Label>();
  label->SetText(text);
  label->fontSize = size;
  label->color = color;
  label->bold = bold;
}

}  // namespace

platform::GameObject* AddNoticePanel(platform::Engine& engine, platform::GameObject* parent, const char* name,
                                     float centreY, const std::string& title, const std::string& detail) {
  platform::GameObject* panel = UiObject(engine, name, parent);
  auto* rect = panel->GetComponent<platform::RectTransform>();
  // Both anchors sit at the middle of the parent's top edge, so a panel below that edge needs a
  // negative centreY, such as -400, and sizeDelta is its whole size.
  rect->anchorMin = rect->anchorMax = Vec2{0.5f, 1.0f};
  rect->anchoredPosition = Vec2{0.0f, centreY};
  rect->sizeDelta = kPanelSize;
  auto* image = panel->AddComponent<platform::Image>();
  image->sprite = theme::sprites::kPanel;
  // Only a notice: touches go on to the cube beneath.
  image->raycastTarget = false;
  AddLine(engine, panel, "Title", title, true, theme::kBodySize, theme::kDanger, true);
  AddLine(engine, panel, "Detail", detail, false, theme::kSmallSize, theme::kSecondaryText, false);
  return panel;
}

}  // namespace game
