#include "scenes/about_popup.h"

#include "platform/theme.h"
#include "scenes/side_panel.h"
#include "scenes/ui_builder.h"
#include "text/localized_text.h"
#include "ui/about_popup.h"

namespace game {
namespace {

namespace theme = platform::theme;
using ui::Place;

constexpr float kAboutRow = -1170.0f;  // below the language button

LocalizedText* Line(platform::Engine& engine, platform::GameObject* panel, const char* name, float y, TextKey key,
                    float size, platform::Vec4 color) {
  platform::Label* label =
      ui::AddLabel(ui::Node(engine, name, panel, Place{{0.5f, 1.0f}, {0.0f, y}, {560.0f, 64.0f}}), key, size, color);
  return label->gameObject()->GetComponent<LocalizedText>();
}

}  // namespace

AboutPopup* BuildAboutPopup(platform::Engine& engine, platform::GameObject* canvas, platform::GameObject* picture) {
  platform::GameObject* popup = ui::Veil(engine, canvas, "AboutPopup");
  auto* about = popup->AddComponent<AboutPopup>();
  platform::GameObject* panel = ui::TitledPanel(engine, popup, "AboutPanel", TextKey::About, {640.0f, 520.0f});
  Line(engine, panel, "GameTitle", -150.0f, TextKey::GameTitle, theme::kTitleSize, theme::kGold);
  about->version = Line(engine, panel, "Version", -250.0f, TextKey::AboutVersion, theme::kBodySize, theme::kPanelText);
  about->device = Line(engine, panel, "Device", -320.0f, TextKey::AboutDevice, theme::kBodySize, theme::kSecondaryText);
  platform::Button* close = ui::Button(engine, panel, "CloseBt", Place{{0.5f, 0.0f}, {0.0f, 70.0f}, {300.0f, 0.0f}},
                                       TextKey::Close, true, [about] { about->Close(); });
  ui::AddPopup(
      popup, [about] { about->Close(); }, close);
  SidePanelButton(engine, picture, "AboutBt", kAboutRow, TextKey::About, [about] { about->Open(); });
  return about;
}

}  // namespace game
