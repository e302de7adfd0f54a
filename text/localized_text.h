#pragma once
// A label whose text comes from the text table in the player's language. It
// writes when its label starts and again whenever the language changes, so a
// language chosen in the options relabels every screen at once. It owns its
// label: what other code writes over it gives way on the next frame.

#include <optional>
#include <string>

#include "platform/component.h"
#include "text/text_key.h"

namespace platform {
class Label;
}

namespace game {

struct Session;

class LocalizedText : public platform::Component {
 public:
  // What a language code outside 0 ... 15 shows.
  enum class Unknown { English, SceneText };

  // Replaces "{0}" of the text and writes the label again.
  void SetValue(std::string value);
  void SetKey(TextKey key);

  platform::Label* text = nullptr;  // the object's own label when left empty
  TextKey key = TextKey::Ok;
  Unknown unknown = Unknown::English;
  // Writes nothing until SetKey: the label keeps the scene's text.
  bool waitsForKey = false;

 protected:
  void Awake() override;
  void OnEnable() override { Refresh(); }
  void Start() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
  void Write(int languageCode);

  static constexpr int kNotWritten = -1000;
  const Session* session_ = nullptr;
  std::string value_;
  std::optional<std::string> sceneText_;  // what the label said before the first write
  int written_ = kNotWritten;
  TextKey writtenKey_ = TextKey::Ok;
  unsigned writtenRevision_ = 0;
};

// The popup questions keep the scene's text for an unknown language.
template <TextKey K>
class PopupText : public LocalizedText {
 public:
  PopupText() {
    key = K;
    unknown = Unknown::SceneText;
  }
};

using AppExitText = PopupText<TextKey::AppExit>;
using ContinueGoldLackText = PopupText<TextKey::ContinueGoldLack>;
using RetryText = PopupText<TextKey::Retry>;
using IngameExitText = PopupText<TextKey::IngameExit>;
using ReviewText = PopupText<TextKey::Review>;
using RewardText = PopupText<TextKey::Reward>;

// The text component of a key on the label's object: the popup questions get
// their own, every other key a LocalizedText.
LocalizedText* AddTextComponent(platform::Label& label, TextKey key);

}  // namespace game
