#pragma once
// Small helpers for building screen-space UI in scene code: rectangles placed
// by anchor, images, labels and buttons in the game's theme.

#include <functional>
#include <string>

#include "platform/engine.h"
#include "text/localized_text.h"
#include "text/texts.h"

namespace game::ui {

struct Place {
  platform::Vec2 anchor{0.5f};
  platform::Vec2 position{0.0f};
  platform::Vec2 size{100.0f};
  platform::Vec2 pivot{0.5f};
};

// A canvas fitted to the screen (UISafearea).
platform::GameObject* Canvas(platform::Engine& engine, const std::string& name, int sortingOrder = 0);
platform::GameObject* Node(platform::Engine& engine, const std::string& name, platform::GameObject* parent,
                           const Place& place);
// A node spread over its whole parent.
platform::GameObject* Fill(platform::Engine& engine, const std::string& name, platform::GameObject* parent);
platform::Image* AddImage(platform::GameObject* object, const std::string& sprite, platform::Vec4 color);
platform::Label* AddLabel(platform::GameObject* object, const std::string& text, float fontSize, platform::Vec4 color,
                          bool bold = false);
// A 112-unit round icon button.
platform::Button* IconButton(platform::Engine& engine, const std::string& name, platform::GameObject* parent,
                             const Place& place, const std::string& icon);

enum class ButtonLook { Primary, Secondary };  // gold or blue
// A text button with its label as its first child; a place without a height
// gets the standard button height.
platform::Button* TextButton(platform::Engine& engine, const std::string& name, platform::GameObject* parent,
                             const Place& place, const std::string& text, ButtonLook look = ButtonLook::Secondary,
                             float fontSize = 0.0f);  // 0: the button text size
// A veil over the whole screen that takes every touch, hidden.
platform::GameObject* Veil(platform::Engine& engine, platform::GameObject* parent, const std::string& name);
// A centred panel of `size` with its title at the top.
platform::GameObject* TitledPanel(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                                  const std::string& title, platform::Vec2 size);
// A text button, primary (gold) or not, that calls `click`.
platform::Button* Button(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                         const Place& place, const std::string& text, bool primary, std::function<void()> click);
// Puts a popup's root on the screen's popup stack: the back key runs `back`
// (as its close or "no" button does; unset, it hides) and Enter presses `main`.
// A root that has its entry already keeps that one, so a screen that reuses a
// shared popup sets its own back action on the same entry.
platform::Popup* AddPopup(platform::GameObject* root, std::function<void()> back = {},
                          platform::Button* main = nullptr);

// The same with a text of the table: the label starts in English and shows
// the player's language from its first frame on, relabelled when it changes.
LocalizedText* Localize(platform::Label* label, TextKey key);
template <typename Localized>
Localized* Localize(platform::Label* label, TextKey key) {
  auto* text = label->gameObject()->AddComponent<Localized>();
  text->text = label;
  text->key = key;
  return text;
}
// The label of a text button or the title of a panel.
platform::Label* LabelOf(platform::GameObject* object);
// Fills "{0}" of the text of a label, a text button or a panel built from a key.
void SetTextValue(platform::GameObject* object, std::string value);
platform::Label* AddLabel(platform::GameObject* object, TextKey key, float fontSize, platform::Vec4 color,
                          bool bold = false);
platform::Button* TextButton(platform::Engine& engine, const std::string& name, platform::GameObject* parent,
                             const Place& place, TextKey text, ButtonLook look = ButtonLook::Secondary,
                             float fontSize = 0.0f);
platform::GameObject* TitledPanel(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                                  TextKey title, platform::Vec2 size);
platform::Button* Button(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                         const Place& place, TextKey text, bool primary, std::function<void()> click);

}  // namespace game::ui
