#include "screens/pause_object.h"

#include "data/run_values.h"
#include "data/session.h"
#include "platform/engine.h"
#include "shell/sound_manager.h"

namespace game {
namespace {

// A button's label is the label on it or on its first child.
void SetLabel(platform::GameObject* button, const std::string& text) {
  if (button == nullptr) return;
  auto* label = button->GetComponent<platform::Label>();
  if (label == nullptr && !button->children().empty())
    label = button->children().front()->GetComponent<platform::Label>();
  if (label != nullptr) label->SetText(text);
}

void SetSprite(platform::GameObject* button, const std::string& sprite) {
  if (button == nullptr) return;
  if (auto* image = button->GetComponent<platform::Image>()) image->sprite = sprite;
}

}  // namespace

int PauseLanguageIndex(int languageCode) { return languageCode == 1 || languageCode == 2 ? languageCode : 0; }

void PauseObject::Start() {
  const auto set = static_cast<std::size_t>(PauseLanguageIndex(CurrentSession(engine()).languageCode));
  SetLabel(continueBt, continueBtSprite[set]);
  SetLabel(exitBt, exitBtSprite[set]);
  SetLabel(retryBt, retryBtSprite[set]);
  BGMOnSprite = OnBGMBtSprite[set];
  BGMOffSprite = OffBGMBtSprite[set];
  EffectOnSprite = OnEffectBtSprite[set];
  EffectOffSprite = OffEffectBtSprite[set];
  SetSprite(BGMBt, SoundManager::GetIsBGM(engine()) ? BGMOnSprite : BGMOffSprite);
  SetSprite(EffectBt, SoundManager::GetIsEffect(engine()) ? EffectOnSprite : EffectOffSprite);
}

void PauseObject::BGMBtClick() {
  SoundManager::Play(engine(), sounds::kClick);
  if (SoundManager::GetIsBGM(engine())) {
    SetSprite(BGMBt, BGMOffSprite);
    SoundManager::SetIsBGM(engine(), false);
    SoundManager::StopBGM(engine());
  } else {
    SetSprite(BGMBt, BGMOnSprite);
    SoundManager::SetIsBGM(engine(), true);
    SoundManager::PlayMusic(engine(), sounds::kGameMusic);
  }
}

void PauseObject::EffectBtClick() {
  const bool on = !SoundManager::GetIsEffect(engine());
  SoundManager::SetIsEffect(engine(), on);
  SetSprite(EffectBt, on ? EffectOnSprite : EffectOffSprite);
  SoundManager::Play(engine(), sounds::kClick);
}

}  // namespace game
