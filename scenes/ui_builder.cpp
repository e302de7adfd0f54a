/*
 * Turns a Place and some text or a sprite name into engine objects on the UI layer. Canvas makes a
 * root, Node and Fill make rectangles below it, and the image, label, button and panel helpers add
 * components to those. Each text helper has two forms: the one for a TextKey builds the plain form
 * with the English text, then attaches a LocalizedText to the label. LabelOf finds that label
 * again from the finished object, so it relies on the child order and the "Title" name used here.
 */
#include "scenes/ui_builder.h"

#include "platform/theme.h"
#include "ui/ui_safearea.h"

namespace game::ui {

// Creates the object without a parent, so each canvas is the root of its own tree and fits itself
// to the safe area.
platform::GameObject* Canvas(platform::Engine& engine, const std::string& name, int sortingOrder) {
  platform::GameObject* object = engine.CreateObject(name);
  object->SetLayer(platform::layers::kUi);
  object->AddComponent<platform::RectTransform>();
  object->AddComponent<platform::CanvasScaler>();
  object->AddComponent<platform::Canvas>()->sortingOrder = sortingOrder;
  object->AddComponent<UISafearea>();
  return object;
}

platform::GameObject* Node(platform::Engine& engine, const std::string& name, platform::GameObject* parent,
                           const Place& place) {
  platform::GameObject* object = engine.CreateObject(name, parent);
  object->SetLayer(platform::layers::kUi);
  auto* rect = object->AddComponent<platform::RectTransform>();
  // With both anchors on one point the node doesn't stretch, so sizeDelta is its plain size. The
  // position is the offset from that point to the pivot: anchor and pivot {0.5, 1} with y = -36
  // put the top edge 36 units below the parent's top.
  rect->anchorMin = rect->anchorMax = place.anchor;
  rect->pivot = place.pivot;
  rect->anchoredPosition = place.position;
  rect->sizeDelta = place.size;
  return object;
}

platform::GameObject* Fill(platform::Engine& engine, const std::string& name, platform::GameObject* parent) {
  platform::GameObject* object = engine.CreateObject(name, parent);
  object->SetLayer(platform::layers::kUi);
  // Stretched to the parent's edges, so it takes no Place and follows the parent's size.
  object->AddComponent<platform::RectTransform>()->Stretch();
  return object;
}

platform::Image* AddImage(platform::GameObject* object, const std::string& sprite, platform::Vec4 color) {
  auto* image = object->AddComponent<platform::Image>();
  image->sprite = sprite;
  image->color = color;
  return image;
}

platform::Label* AddLabel(platform::GameObject* object, const std::string& text, float fontSize, platform::Vec4 color,
                          bool bold) {
  auto* label = object->AddComponent<platform::Label>();
  label->SetText(text);
  label->fontSize = fontSize;
  label->color = color;
  label->bold = bold;
  return label;
}

platform::Button* IconButton(platform::Engine& engine, const std::string& name, platform::GameObject* parent,
                             const Place& place, const std::string& icon) {
  // Works on a copy, since the size in the caller's place is replaced; callers may leave it empty.
  Place round = place;
  round.size = platform::Vec2{platform::theme::kIconButtonSize};
  platform::GameObject* object = Node(engine, name, parent, round);
  AddImage(object, icon, platform::Vec4{1.0f});
  return object->AddComponent<platform::Button>();
}

platform::Button* TextButton(platform::Engine& engine, const std::string& name, platform::GameObject* parent,
                             const Place& place, const std::string& text, ButtonLook look, float fontSize) {
  namespace theme = platform::theme;
  Place button = place;
  // Only the height has a default. A place of {360, 0} keeps its width of 360 and gets the
  // standard height; a width of 0 stays 0.
  if (button.size.y <= 0.0f) button.size.y = theme::kButtonHeight;
  const bool primary = look == ButtonLook::Primary;
  platform::GameObject* object = Node(engine, name, parent, button);
  AddImage(object, primary ? theme::sprites::kPrimaryButton : theme::sprites::kSecondaryButton, platform::Vec4{1.0f});
  // The label must stay the first child, because LabelOf looks there for a button's text. Add
  // further children after it.
  AddLabel(Fill(engine, name + "Text", object), text, fontSize > 0.0f ? fontSize : theme::kButtonTextSize,
           primary ? theme::kPrimaryButtonText : theme::kSecondaryButtonText, true);
  return object->AddComponent<platform::Button>();
}

platform::GameObject* Veil(platform::Engine& engine, platform::GameObject* parent, const std::string& name) {
  platform::GameObject* veil = Fill(engine, name, parent);
  AddImage(veil, platform::theme::sprites::kRounded, platform::theme::kVeil);
  // Starts hidden, and with it everything the caller puts under it, until the caller activates it.
  veil->SetActive(false);
  return veil;
}

platform::GameObject* TitledPanel(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                                  const std::string& title, platform::Vec2 size) {
  namespace theme = platform::theme;
  platform::GameObject* panel = Node(engine, name, parent, Place{platform::Vec2{0.5f}, {0.0f, 0.0f}, size});
  AddImage(panel, theme::sprites::kPanel, platform::Vec4{1.0f});
  // LabelOf looks this child up by its name "Title". The text is 60 units narrower than the panel,
  // which leaves 30 on each side.
  AddLabel(Node(engine, "Title", panel, Place{{0.5f, 1.0f}, {0.0f, -36.0f}, {size.x - 60.0f, 64.0f}, {0.5f, 1.0f}}),
           title, theme::kHeadingSize, theme::kPanelText, true);
  return panel;
}

platform::Button* Button(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                         const Place& place, const std::string& text, bool primary, std::function<void()> click) {
  platform::Button* button =
      TextButton(engine, name, parent, place, text, primary ? ButtonLook::Primary : ButtonLook::Secondary);
  // An empty callback is skipped, as calling an empty std::function throws. The caller can add its
  // own handler to the returned button.
  if (click) button->AddOnClick(std::move(click));
  return button;
}

// Reuses the popup entry a root already has, but overwrites both of its settings: a second call
// without a main button clears the one set before.
platform::Popup* AddPopup(platform::GameObject* root, std::function<void()> back, platform::Button* main) {
  auto* popup = root->GetComponent<platform::Popup>();
  if (popup == nullptr) popup = root->AddComponent<platform::Popup>();
  popup->onBack = std::move(back);
  popup->mainButton = main;
  return popup;
}

LocalizedText* Localize(platform::Label* label, TextKey key) { return AddTextComponent(*label, key); }

// Tries the object's own label, then a child named "Title", then the first child, which covers
// labels, panels and text buttons in turn. Gives null when there are no children or the one it
// picks has no label, so callers with other objects must check.
platform::Label* LabelOf(platform::GameObject* object) {
  if (auto* own = object->GetComponent<platform::Label>()) return own;
  if (platform::GameObject* title = object->Find("Title")) return title->GetComponent<platform::Label>();
  return object->children().empty() ? nullptr : object->children().front()->GetComponent<platform::Label>();
}

// Does nothing when no label is found or when the label was built from plain text and so has no
// LocalizedText to hold the value.
void SetTextValue(platform::GameObject* object, std::string value) {
  platform::Label* label = LabelOf(object);
  if (auto* text = label != nullptr ? label->gameObject()->GetComponent<LocalizedText>() : nullptr) {
    text->SetValue(std::move(value));
  }
}

platform::Label* AddLabel(platform::GameObject* object, TextKey key, float fontSize, platform::Vec4 color, bool bold) {
  // The explicit std::string picks the plain-text overload; passing the key would call this
  // function again.
  platform::Label* label = AddLabel(object, std::string(Text(key, kEnglish)), fontSize, color, bold);
  Localize(label, key);
  return label;
}

platform::Button* TextButton(platform::Engine& engine, const std::string& name, platform::GameObject* parent,
                             const Place& place, TextKey text, ButtonLook look, float fontSize) {
  // A font size of 0 is passed on as it is, and the plain form turns it into the standard size.
  platform::Button* button = TextButton(engine, name, parent, place, std::string(Text(text, kEnglish)), look, fontSize);
  Localize(LabelOf(button->gameObject()), text);
  return button;
}

platform::GameObject* TitledPanel(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                                  TextKey title, platform::Vec2 size) {
  platform::GameObject* panel = TitledPanel(engine, parent, name, std::string(Text(title, kEnglish)), size);
  // Found through the "Title" child that the plain form has just made.
  Localize(LabelOf(panel), title);
  return panel;
}

platform::Button* Button(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                         const Place& place, TextKey text, bool primary, std::function<void()> click) {
  // Goes straight to the TextButton form for keys, not through the plain Button, so that the label
  // is localized.
  platform::Button* button =
      TextButton(engine, name, parent, place, text, primary ? ButtonLook::Primary : ButtonLook::Secondary);
  if (click) button->AddOnClick(std::move(click));
  return button;
}

}  // namespace game::ui
