#include "shell/save_failure_notice.h"

#include <string>

#include "platform/engine.h"
#include "platform/theme.h"
#include "platform/ui.h"

namespace game {
namespace {

namespace theme = platform::theme;
using platform::Vec2;

// Canvas units of the 720x1280 reference, from the top edge: under the HUD
// and a tutorial's hint, above the cube.
constexpr Vec2 kPanelSize{600.0f, 96.0f};
constexpr float kPanelCentreY = -400.0f;
constexpr float kTextInset = 24.0f;

platform::GameObject* UiObject(platform::Engine& engine, const char* name, platform::GameObject* parent) {
  platform::GameObject* object = engine.CreateObject(name, parent);
  object->SetLayer(platform::layers::kUi);
  object->AddComponent<platform::RectTransform>();
  return object;
}

// One line of the panel, filling its upper or lower half.
void AddLine(platform::Engine& engine, platform::GameObject* panel, const char* name, const char* text, bool upper,
             float size, platform::Vec4 color, bool bold) {
  platform::GameObject* object = UiObject(engine, name, panel);
  auto* rect = object->GetComponent<platform::RectTransform>();
  rect->anchorMin = Vec2{0.0f, upper ? 0.5f : 0.0f};
  rect->anchorMax = Vec2{1.0f, upper ? 1.0f : 0.5f};
  rect->SetOffsets(Vec2{kTextInset, upper ? -2.0f : 8.0f}, Vec2{-kTextInset, upper ? -8.0f : 2.0f});
  auto* label = object->AddComponent<platform::Label>();
  label->SetText(text);
  label->fontSize = size;
  label->color = color;
  label->bold = bold;
}

}  // namespace

void SaveFailureNotice::Awake() {
  if (engine().dataFolderWritable()) return;
  platform::GameObject* panel = UiObject(engine(), "SaveFailureNotice", gameObject());
  auto* rect = panel->GetComponent<platform::RectTransform>();
  rect->anchorMin = rect->anchorMax = Vec2{0.5f, 1.0f};
  rect->anchoredPosition = Vec2{0.0f, kPanelCentreY};
  rect->sizeDelta = kPanelSize;
  auto* image = panel->AddComponent<platform::Image>();
  image->sprite = theme::sprites::kPanel;
  // Only a notice: touches go on to the cube beneath.
  image->raycastTarget = false;
  AddLine(engine(), panel, "Title", kTitle, true, theme::kBodySize, theme::kDanger, true);
  AddLine(engine(), panel, "Detail", kDetail, false, theme::kSmallSize, theme::kSecondaryText, false);
}

}  // namespace game
