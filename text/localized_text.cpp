/*
 * Keeps a label showing its key's text in the session's language. Start, OnEnable and Update all
 * lead to Refresh, which compares the label with the last write and calls Write only when
 * something differs. SetKey and SetValue force that write.
 */
#include "text/localized_text.h"

#include "data/run_values.h"
#include "data/session.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "text/texts.h"

namespace game {

void LocalizedText::Awake() {
  if (text == nullptr) text = gameObject()->GetComponent<platform::Label>();
  session_ = &CurrentSession(engine());
}

void LocalizedText::SetValue(std::string value) {
  value_ = std::move(value);
  // Refresh does not compare value_, so without this reset a new value under the same key and
  // language would not show.
  written_ = kNotWritten;
  Refresh();
}

void LocalizedText::SetKey(TextKey newKey) {
  key = newKey;
  waitsForKey = false;
  written_ = kNotWritten;
  Refresh();
}

void LocalizedText::Refresh() {
  // Before Awake (a value set while the scene is built) the first write waits for Start.
  if (waitsForKey || session_ == nullptr || text == nullptr) return;
  // Another writer's text (a per-language picture set, a scene's default) gives way too.
  if (session_->languageCode == written_ && key == writtenKey_ && text->revision() == writtenRevision_) return;
  Write(session_->languageCode);
}

void LocalizedText::Write(int languageCode) {
  // Taken before the first write only; later the label holds a text written here, not the scene's.
  if (!sceneText_) sceneText_ = text->text();
  written_ = languageCode;
  writtenKey_ = key;
  if (unknown == Unknown::SceneText && !IsKnownLanguage(languageCode)) {
    text->SetText(*sceneText_);
  } else {
    text->SetText(FillIn(Text(key, languageCode), value_));
  }
  // Read after SetText, so that a revision caused by this write is not taken for another writer's.
  writtenRevision_ = text->revision();
}

namespace {

template <typename T>
LocalizedText* Add(platform::Label& label, TextKey key) {
  auto* text = label.gameObject()->AddComponent<T>();
  text->text = &label;
  text->key = key;
  return text;
}

}  // namespace

LocalizedText* AddTextComponent(platform::Label& label, TextKey key) {
  switch (key) {
    case TextKey::AppExit: return Add<AppExitText>(label, key);
    case TextKey::ContinueGoldLack: return Add<ContinueGoldLackText>(label, key);
    case TextKey::Retry: return Add<RetryText>(label, key);
    case TextKey::IngameExit: return Add<IngameExitText>(label, key);
    case TextKey::Review: return Add<ReviewText>(label, key);
    case TextKey::Reward: return Add<RewardText>(label, key);
    default: return Add<LocalizedText>(label, key);
  }
}

}  // namespace game
