/*
 * Changes a button's look through whichever Label or Image component it finds when called; a
 * button with neither stays as it is.
 */
#include "platform/button_picture.h"

#include "platform/game_object.h"
#include "platform/ui.h"

namespace platform {

void SetSprite(GameObject* button, const std::string& sprite) {
  if (button == nullptr) return;
  if (auto* image = button->GetComponent<Image>()) image->sprite = sprite;
}

void ShowPicture(GameObject* button, const std::string& picture) {
  if (button == nullptr || picture.empty()) return;
  auto* label = button->GetComponent<Label>();
  // Only the first child is tried, so a label on a later or deeper child is not found.
  if (label == nullptr && !button->children().empty()) label = button->children().front()->GetComponent<Label>();
  if (label != nullptr) {
    label->SetText(picture);
  } else {
    SetSprite(button, picture);
  }
}

}  // namespace platform
