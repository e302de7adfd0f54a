/*
 * Fills the play screen's labels from the current game and progress: the hint count is rewritten
 * every frame, while the stage number and the stage 1 infinity sign are set once in Start.
 */
#include "play/hud_labels.h"

#include <string>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "data/saved_progress.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "play/play_mode.h"

namespace game {

void itemNumText::Awake() {
  text = gameObject()->GetComponent<platform::Label>();
  Update();
}

void itemNumText::Update() {
  if (text != nullptr) text->SetText(std::to_string(ProgressOf(engine()).iHintItem));
}

void StageText::Start() { SetValue(std::to_string(CurrentGame(engine()).stage)); }

void MoveTextSelect::Start() {
  if (CurrentGame(engine()).stage != 1) return;
  SetShown(MoveText, false);
  SetShown(InfinityImg, true);
}

}  // namespace game
