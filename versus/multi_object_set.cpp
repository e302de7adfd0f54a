/*
 * Fills the versus bar from the data store each time it is enabled, and turns either side's exit
 * into a result code for the shared popup. Widgets left unset are skipped.
 */
#include "versus/multi_object_set.h"

#include "data/h_data_manager.h"
#include "play/shown.h"
#include "versus/flag_sprite.h"
#include "versus/versus_texts.h"

namespace game {

void MultiObjectSet::OnEnable() {
  const hDataManager& store = hDataManager::getInstance(engine());
  if (MyFlag != nullptr) MyFlag->sprite = FlagSprite(store.sNation);
  if (OppFlag != nullptr) OppFlag->sprite = FlagSprite(store.sOppNation);
  if (MyName != nullptr) MyName->SetText(VersusWord(engine(), TextKey::VersusMe));
  if (OppName != nullptr) OppName->SetText(store.sOppName);
}

void MultiObjectSet::OppExit() { Open(0); }

// Passes 1, the same code CubeAIMove passes for a loss.
void MultiObjectSet::MyExit() { Open(1); }

void MultiObjectSet::Open(int result) {
  SetShown(ResultObject, true);
  if (SetResultPopup) SetResultPopup(result);
}

}  // namespace game
