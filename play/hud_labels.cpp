#include "play/hud_labels.h"

#include <string>

#include "data/h_data_manager.h"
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

void StageText::Start() { SetValue(std::to_string(hDataManager::getInstance(engine()).stage_stage)); }

void MoveTextSelect::Start() {
  if (hDataManager::getInstance(engine()).stage_stage != 1) return;
  if (MoveText != nullptr) MoveText->SetActive(false);
  if (InfinityImg != nullptr) InfinityImg->SetActive(true);
}

}  // namespace game
