#include "scenes/dialog_popups.h"

#include "platform/popup_stack.h"
#include "platform/theme.h"
#include "scenes/ui_builder.h"

namespace game {
namespace {

using ui::Place;
namespace theme = platform::theme;

constexpr platform::Vec2 kCentre{0.5f};
constexpr float kWidth = 600.0f;
constexpr float kButtonsY = -110.0f;
constexpr float kHalfButton = 232.0f;

Place ButtonPlace(float x, float width) { return Place{kCentre, {x, kButtonsY}, {width, 0.0f}}; }

// The hidden root, its panel and the body text.
Dialog BuildFrame(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                  const DialogTexts& texts, DialogLook look) {
  Dialog dialog;
  platform::GameObject* host = parent;
  std::string panelName = name;
  if (look.veil) {
    dialog.root = host = ui::Veil(engine, parent, name);
    panelName += "Panel";
  }
  platform::GameObject* panel = ui::TitledPanel(engine, host, panelName, texts.title, {kWidth, look.height});
  if (!look.veil) dialog.root = panel;
  dialog.root->SetActive(false);
  platform::GameObject* body = ui::Node(engine, "Body", panel, Place{kCentre, {0.0f, 40.0f}, {520.0f, 120.0f}});
  dialog.body = texts.body ? ui::AddLabel(body, *texts.body, theme::kBodySize, theme::kPanelText)
                           : ui::AddLabel(body, "", theme::kBodySize, theme::kPanelText);
  return dialog;
}

platform::GameObject* PanelOf(const Dialog& dialog) { return dialog.body->gameObject()->parent(); }

}  // namespace

Dialog BuildQuestion(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                     const DialogTexts& texts, DialogLook look) {
  Dialog dialog = BuildFrame(engine, parent, name, texts, look);
  platform::GameObject* panel = PanelOf(dialog);
  const float yesSide = look.goldNo ? -1.0f : 1.0f;
  const auto lookOf = [](bool gold) { return gold ? ui::ButtonLook::Primary : ui::ButtonLook::Secondary; };
  dialog.yes = ui::TextButton(engine, "YesBt", panel, ButtonPlace(yesSide * 124.0f, kHalfButton), texts.yes,
                              lookOf(!look.goldNo));
  dialog.no =
      ui::TextButton(engine, "NoBt", panel, ButtonPlace(-yesSide * 124.0f, kHalfButton), texts.no, lookOf(look.goldNo));
  dialog.gold = look.goldNo ? dialog.no : dialog.yes;
  return dialog;
}

Dialog BuildMessage(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                    const DialogTexts& texts, DialogLook look) {
  Dialog dialog = BuildFrame(engine, parent, name, texts, look);
  dialog.yes = dialog.gold =
      ui::TextButton(engine, "OkBt", PanelOf(dialog), ButtonPlace(0.0f, 300.0f), texts.yes, ui::ButtonLook::Primary);
  return dialog;
}

void Answer(const Dialog& dialog, const std::function<void()>& onYes, const std::function<void()>& onNo) {
  dialog.yes->AddOnClick(onYes);
  if (dialog.no != nullptr) dialog.no->AddOnClick(onNo);
  // Added while hidden, so it joins the stack at the first showing.
  auto* popup = dialog.root->AddComponent<platform::Popup>();
  popup->onBack = onNo;
  popup->mainButton = dialog.gold;
}

}  // namespace game
