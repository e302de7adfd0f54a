/*
 * Fills the play screen's labels from the shared data manager: the hint count is read again every
 * frame, while the stage number and the infinity sign are settled once in Start.
 */
#include "play/hud_labels.h"

#include <string>

#include "platform/engine.h"
#include "play/play_mode.h"

namespace game {

void itemNumText::Awake() {
  text = gameObject()->GetComponent<platform::Label>();
  Update();
}

void itemNumText::Update() {
  if (text != nullptr) text->SetText(std::to_string(hDataManager::getInstance(engine()).iHintItem));
}

void StageText::Start() { SetValue(std::to_string(CurrentStageNumber(hDataManager::getInstance(engine())))); }

void MoveTextSelect::Start() {
  if (CurrentStageNumber(hDataManager::getInstance(engine())) != 1) return;
  if (MoveText != nullptr) MoveText->SetActive(false);
  if (InfinityImg != nullptr) InfinityImg->SetActive(true);
}

}  // namespace game
