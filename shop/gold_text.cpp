/*
 * Polls the saved progress on each update, redraws the counter only when the balance differs from
 * the one shown, and passes on the highest balance only when it has risen.
 */
#include "shop/gold_text.h"

#include <string>

#include "bridge/h_network_message.h"
#include "bridge/native_protocol.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "platform/engine.h"

namespace game {

void GoldText::Start() {
  beforeGold = ProgressOf(engine()).iGold;
  Show();
}

void GoldText::Update() {
  const SavedProgress& progress = ProgressOf(engine());
  if (progress.iGold != beforeGold) {
    beforeGold = progress.iGold;
    Show();
  }
  // With 500 reported, a highest of 500 sends nothing and 650 is sent once.
  if (progress.iMaxGold <= reportedMaxGold_) return;
  reportedMaxGold_ = progress.iMaxGold;
  hNetworkMessage::getInstance(engine()).JniMessage(MSG_LEADERBOARD_GOLD_RANK, reportedMaxGold_);
}

void GoldText::Show() {
  if (text == nullptr) return;
  if (auto* label = text->GetComponent<platform::Label>()) label->SetText(std::to_string(beforeGold));
}

}  // namespace game
