/*
 * Writes the current move count into the label every frame and, in stage play only, colours the
 * label and its image. Update starts Blink when the count falls to the warning number, and
 * isWarning keeps later frames from starting a second one.
 */
#include "play/move_count_text.h"

#include <string>

#include "data/game_in_play.h"
#include "data/run_values.h"
#include "platform/engine.h"
#include "play/play_mode.h"

namespace game {
namespace {

constexpr platform::Vec4 Rgb255(float red, float green, float blue) {
  return platform::Vec4{red / 255.0f, green / 255.0f, blue / 255.0f, 1.0f};
}

}  // namespace

void MoveCountText::Start() {
  basicColor = Rgb255(255, 254, 158);
  warningColor = Rgb255(255, 65, 70);
  isWarning = false;
  WarningCount = 0;
  text = gameObject()->GetComponent<platform::Label>();
  ShowCount();
}

void MoveCountText::Update() {
  ShowCount();
  const GameInPlay& game = CurrentGame(engine());
  if (game.style != eGameStyle_Stage) return;
  // The test is strict: -99 is still a plain count, -100 is unlimited. A blink left running would
  // colour the count again at its next step.
  if (game.moveCount < kUnlimitedMovesBelow) {
    StopAllRoutines();
    SetColor(basicColor);
    return;
  }
  if (game.moveCount <= game.warningMoves && !isWarning) {
    isWarning = true;
    SetColor(warningColor);
    StartRoutine(Blink());
  }
}

platform::Routine MoveCountText::Blink() {
  for (;;) {
    // A tenth of a second at 60 frames per second, in scaled time.
    co_await platform::WaitSeconds{engine().time().deltaTime() * 0.1 * 60.0};
    ++WarningCount;
    // Steps 1 to 9 alternate, odd ones basic and even ones warning; step 10 leaves the loop.
    if (WarningCount >= kBlinkSteps) break;
    SetColor(WarningCount % 2 == 1 ? basicColor : warningColor);
  }
  SetColor(warningColor);
}

void MoveCountText::SetColor(platform::Vec4 color) {
  if (text != nullptr) text->color = color;
  if (MoveTextImg == nullptr) return;
  if (auto* image = MoveTextImg->GetComponent<platform::Image>()) image->color = color;
}

void MoveCountText::ShowCount() {
  if (text != nullptr) text->SetText(std::to_string(CurrentGame(engine()).moveCount));
}

}  // namespace game
