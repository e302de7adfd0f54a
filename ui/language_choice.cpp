/*
 * Opening repaints the buttons against the session's language code before showing the list;
 * choosing sends the new code to the native layer and closes it. The session is not written here,
 * so the marking follows whatever code it holds at the next opening.
 */
#include "ui/language_choice.h"

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/run_values.h"
#include "data/session.h"
#include "platform/game_object.h"
#include "platform/shown.h"
#include "platform/theme.h"
#include "platform/ui.h"
#include "sound/sound_manager.h"

namespace game {
namespace {

namespace theme = platform::theme;

// The language in use looks like the primary button.
void Mark(platform::GameObject* button, bool current) {
  if (button == nullptr) return;
  if (auto* image = button->GetComponent<platform::Image>()) {
    image->sprite = current ? theme::sprites::kPrimaryButton : theme::sprites::kSecondaryButton;
  }
  // Only the first child is searched for the label, so a button built with another child in front
  // keeps its old text colour.
  if (button->children().empty()) return;
  if (auto* label = button->children().front()->GetComponent<platform::Label>()) {
    label->color = current ? theme::kPrimaryButtonText : theme::kSecondaryButtonText;
  }
}

}  // namespace

bool LanguageChoice::shown() const { return popup != nullptr && popup->activeInHierarchy(); }

void LanguageChoice::Open() {
  SoundManager::Play(engine(), sounds::kClick);
  const int current = CurrentSession(engine()).languageCode;
  // The array index is the language code itself, so the buttons' order must match the codes.
  for (std::size_t code = 0; code < languageBts.size(); ++code) {
    Mark(languageBts[code], static_cast<int>(code) == current);
  }
  SetShown(popup, true);
}

void LanguageChoice::Close() { SetShown(popup, false); }

void LanguageChoice::Choose(int languageCode) {
  SoundManager::Play(engine(), sounds::kClick);
  hNetworkMessage::getInstance(engine()).JniMessage(MSG_LANGUAGE, languageCode, 0);
  Close();
}

}  // namespace game
