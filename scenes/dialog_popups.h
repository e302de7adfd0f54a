#pragma once
// The generic dialogs: a message with an OK button, and a question with a
// "yes" and a "no" button, built hidden. Each joins the popup stack when it
// shows: the back key does what its OK or "no" does, Enter presses its OK or
// its gold answer.

#include <functional>
#include <optional>
#include <string>

#include "platform/engine.h"
#include "text/text_key.h"

namespace game {

struct DialogLook {
  bool veil = true;  // over a veil of its own, or over the one its parent has
  float height = 420.0f;
  // The question's gold button, on the right: "yes", or "no" where "no" is
  // the safe answer (stay in the game rather than quit).
  bool goldNo = false;
};

// The words of a question, or of a message (no `no`).
struct DialogTexts {
  TextKey title;
  std::optional<TextKey> body;  // none: the screen writes it each time it shows
  TextKey yes;                  // or OK
  TextKey no = TextKey::Back;
};

struct Dialog {
  platform::GameObject* root = nullptr;  // what shows and hides: the veil, or the panel without one
  platform::Label* body = nullptr;
  platform::Button* yes = nullptr;   // or OK
  platform::Button* no = nullptr;    // none in a message
  platform::Button* gold = nullptr;  // the one Enter presses
};

// Built unanswered: `Answer` gives it what its buttons (and the keys) do.
Dialog BuildQuestion(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                     const DialogTexts& texts, DialogLook look = {});
Dialog BuildMessage(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                    const DialogTexts& texts, DialogLook look = {});
// `onNo` is also the back key's; a message's OK and back key both take `onYes`.
void Answer(const Dialog& dialog, const std::function<void()>& onYes, const std::function<void()>& onNo);

// A question with its answers given.
inline Dialog QuestionPopup(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                            const DialogTexts& texts, const std::function<void()>& onYes,
                            const std::function<void()>& onNo, DialogLook look = {}) {
  const Dialog dialog = BuildQuestion(engine, parent, name, texts, look);
  Answer(dialog, onYes, onNo);
  return dialog;
}

// A question answered by a component of the dialog's root, added here.
template <typename Part>
Part* QuestionPopupOf(platform::Engine& engine, platform::GameObject* parent, const std::string& name,
                      const DialogTexts& texts, void (Part::*yes)(), void (Part::*no)(), DialogLook look = {}) {
  const Dialog dialog = BuildQuestion(engine, parent, name, texts, look);
  auto* part = dialog.root->AddComponent<Part>();
  Answer(
      dialog, [part, yes] { (part->*yes)(); }, [part, no] { (part->*no)(); });
  return part;
}

}  // namespace game
