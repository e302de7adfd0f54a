#pragma once
// The play screen's small read-only labels: hint items held, the stage number,
// and the infinity sign that replaces the move count on stage 1.

#include "platform/component.h"
#include "text/localized_text.h"

namespace platform {
class GameObject;
class Label;
}  // namespace platform

namespace game {

class GameManager;

// Shows the hint items held, when created and every frame.
class itemNumText : public platform::Component {
 public:
  platform::Label* text = nullptr;

 protected:
  void Awake() override;
  void Update() override;
};

// Shows the current size's stage number with its word ("Stage 7"), read at scene start.
class StageText : public LocalizedText {
 public:
  StageText() { key = TextKey::StageNumber; }

 protected:
  void Start() override;
};

// Stage 1 has unlimited moves: the count group gives way to an infinity sign.
class MoveTextSelect : public platform::Component {
 public:
  platform::GameObject* MoveText = nullptr;
  platform::GameObject* InfinityImg = nullptr;

 protected:
  void Start() override;
};

// The developer build's saved-cube load button: it only holds the play screen's controller.
class LoadCubeBt : public platform::Component {
 public:
  GameManager* gameManager = nullptr;
};

}  // namespace game
