/*
 * Shows one message over the menu until Close; the text is set before the object becomes active.
 */
#include "menus/menu_note.h"

#include "platform/engine.h"
#include "sound/sound_manager.h"

namespace game {

void MenuNote::Show(const std::string& text) {
  if (message != nullptr) message->SetText(text);
  gameObject()->SetActive(true);
}

void MenuNote::Close() {
  SoundManager::Play(engine(), sounds::kClick);
  gameObject()->SetActive(false);
}

}  // namespace game
