/*
 * Dresses a stage button for a given number and starts that stage on a click. setButton can be
 * called again on the same object with another number, so it sets each visible part for both
 * outcomes instead of relying on the previous look. Progress decides between locked, open and
 * next; startGame uses the number set last.
 */
#include "mode_select/stage_button.h"

#include <algorithm>

#include "data/run_values.h"
#include "data/saved_progress.h"
#include "mode_select/game_start.h"
#include "platform/engine.h"
#include "platform/shown.h"
#include "sound/sound_manager.h"

namespace game {
namespace {

constexpr const char* kLogArea = "stage list";

void SetFace(platform::Image* image, const std::string& sprite, platform::Vec2 size) {
  if (image == nullptr) return;
  image->sprite = sprite;
  image->gameObject()->GetComponent<platform::RectTransform>()->sizeDelta = size;
}

void SetLabel(platform::Label* label, platform::Vec4 color) {
  if (label == nullptr) return;
  label->SetEnabled(true);
  if (label->color != color) label->color = color;
}

}  // namespace

void ButtonManager::setButton(int number, int maxStage, bool isRevsrse, int cubeSize) {
  _number = number;
  if (_stageNumber != nullptr) _stageNumber->SetText(std::to_string(number));
  _nextStage = gameObject()->GetChild(kNextStageChild);

  if (_guideLine != nullptr) {
    const bool shown = number >= 2 && number <= maxStage;
    _guideLine->gameObject()->SetActive(shown);
    if (shown) {
      // Stage 6 gives 5 % 5 = 0 and so the row-start piece; stages 7 to 10 take the plain or
      // mirrored one. Stage 1 has no stage before it and shows none.
      const int piece = (number - 1) % 5 == 0 ? kPieceRowStart : isRevsrse ? kPieceMirrored : kPieceRow;
      SetFace(_guideLine, _sprGuideLine[static_cast<std::size_t>(piece)],
              _guideLineSizes[static_cast<std::size_t>(piece)]);
    }
  }

  if (cubeSize < 2 || cubeSize > 8) {
    engine().log().Warning(kLogArea, "a stage button of cube size " + std::to_string(cubeSize) + " stays locked");
    cubeSize = 0;
  }
  const SavedProgress& progress = ProgressOf(engine());
  // For an unknown size, -1 locks every number from 1 up, since even stage 1 is greater than 0.
  const int cleared = cubeSize == 0 ? -1 : progress.ClearedStages(cubeSize);
  auto* button = gameObject()->GetComponent<platform::Button>();
  // With 4 stages cleared, 1 to 5 are open, 5 carries the next-stage marker and 6 is locked.
  const bool locked = cleared + 1 < number;
  if (button != nullptr) button->SetInteractable(!locked);
  if (locked) {
    // A bonus button keeps its own picture and label colour; the lock still governs its clicks and
    // marker.
    if (!_isBonus) {
      SetFace(_buttonImage, _spriteLock, _faceSize);
      SetLabel(_stageNumber, greyColor);
    }
    SetShown(_nextStage, false);
    return;
  }
  if (!_isBonus) {
    // A number outside the table has no stars.
    const int stars = std::clamp(progress.StarsOf(cubeSize, number), 0, 3);
    SetFace(_buttonImage, _spriteOpen[static_cast<std::size_t>(stars)], _faceSize);
    SetLabel(_stageNumber, whiteColor);
  }
  SetShown(_nextStage, number == cleared + 1);
}

void ButtonManager::setGuideLine(platform::Vec2 position) {
  if (_guideLine == nullptr) return;
  _guideLine->gameObject()->GetComponent<platform::RectTransform>()->anchoredPosition = position;
}

void ButtonManager::startGame(int cubeSize) {
  SoundManager::Play(engine(), sounds::kClick);
  PlayChoice choice;
  choice.kind = PlayChoice::Kind::Stage;
  choice.cubeSize = cubeSize;
  choice.stage = _number;
  if (!StartGame(engine(), choice)) {
    engine().log().Warning(kLogArea, "stage " + std::to_string(_number) + " does not start; the list stays");
  }
}

}  // namespace game
