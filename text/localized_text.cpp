#include "text/localized_text.h"

#include "data/h_data_manager.h"
#include "platform/game_object.h"
#include "platform/ui.h"
#include "text/texts.h"

namespace game {

void LocalizedText::Awake() {
  if (text == nullptr) text = gameObject()->GetComponent<platform::Label>();
  store_ = &hDataManager::getInstance(engine());
}

void LocalizedText::SetValue(std::string value) {
  value_ = std::move(value);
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
  if (waitsForKey || store_ == nullptr || text == nullptr) return;
  if (store_->iLanguageCode == written_ && key == writtenKey_) return;
  Write(store_->iLanguageCode);
}

void LocalizedText::Write(int languageCode) {
  if (!sceneText_) sceneText_ = text->text();
  written_ = languageCode;
  writtenKey_ = key;
  if (unknown == Unknown::SceneText && !IsKnownLanguage(languageCode)) {
    text->SetText(*sceneText_);
    return;
  }
  text->SetText(FillIn(Text(key, languageCode), value_));
}

}  // namespace game
