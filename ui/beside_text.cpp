/*
 * Places an object from the measured width of a label's text, and measures again only when that
 * text differs from the last one placed.
 */
#include "ui/beside_text.h"

#include <algorithm>
#include <cmath>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/text_measure.h"
#include "platform/ui.h"

namespace game {

void BesideText::LateUpdate() {
  // The flag is needed because an empty first text would equal the empty initial record and never
  // be placed.
  if (label == nullptr || (placed_ && label->text() == placedFor_)) return;
  auto* rect = gameObject()->GetComponent<platform::RectTransform>();
  if (rect == nullptr) return;
  platform::Engine& host = engine();
  const auto width = static_cast<float>(
      host.textMeasure().Measure(*label, static_cast<int>(std::lround(label->fontSize)), 0, host.hanForms()).width);
  const float side = before ? -1.0f : 1.0f;
  // The cap counts the object's own width: with farthest 100 and a width of 60, the offset stops
  // at 40.
  rect->anchoredPosition.x = side * std::min(width * 0.5f + gap, farthest - rect->sizeDelta.x);
  placedFor_ = label->text();
  placed_ = true;
}

BesideText* KeepBesideText(platform::GameObject* object, platform::Label* label, bool before, float farthest) {
  auto* beside = object->AddComponent<BesideText>();
  beside->label = label;
  beside->before = before;
  beside->farthest = farthest;
  if (auto* rect = object->GetComponent<platform::RectTransform>()) rect->pivot.x = before ? 1.0f : 0.0f;
  return beside;
}

}  // namespace game
