#include "scenes/ui_builder.h"

#include "platform/theme.h"

namespace game::ui {

platform::GameObject* Canvas(platform::Engine& engine, const std::string& name, int sortingOrder) {
  platform::GameObject* object = engine.CreateObject(name);
  object->SetLayer(platform::layers::kUi);
  object->AddComponent<platform::RectTransform>();
  object->AddComponent<platform::CanvasScaler>();
  object->AddComponent<platform::Canvas>()->sortingOrder = sortingOrder;
  return object;
}

platform::GameObject* Node(platform::Engine& engine, const std::string& name, platform::GameObject* parent,
                           const Place& place) {
  platform::GameObject* object = engine.CreateObject(name, parent);
  object->SetLayer(platform::layers::kUi);
  auto* rect = object->AddComponent<platform::RectTransform>();
  rect->anchorMin = rect->anchorMax = place.anchor;
  rect->pivot = place.pivot;
  rect->anchoredPosition = place.position;
  rect->sizeDelta = place.size;
  return object;
}

platform::GameObject* Fill(platform::Engine& engine, const std::string& name, platform::GameObject* parent) {
  platform::GameObject* object = engine.CreateObject(name, parent);
  object->SetLayer(platform::layers::kUi);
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
  Place round = place;
  round.size = platform::Vec2{platform::theme::kIconButtonSize};
  platform::GameObject* object = Node(engine, name, parent, round);
  AddImage(object, icon, platform::Vec4{1.0f});
  return object->AddComponent<platform::Button>();
}

platform::Button* TextButton(platform::Engine& engine, const std::string& name, platform::GameObject* parent,
                             const Place& place, const std::string& text, bool primary) {
  namespace theme = platform::theme;
  Place button = place;
  button.size.y = theme::kButtonHeight;
  platform::GameObject* object = Node(engine, name, parent, button);
  AddImage(object, primary ? theme::sprites::kPrimaryButton : theme::sprites::kSecondaryButton, platform::Vec4{1.0f});
  AddLabel(Fill(engine, name + "Text", object), text, theme::kButtonTextSize,
           primary ? theme::kPrimaryButtonText : theme::kSecondaryButtonText, true);
  return object->AddComponent<platform::Button>();
}

}  // namespace game::ui
