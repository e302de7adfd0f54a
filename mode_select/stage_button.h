#pragma once
// One stage button of the list: its number, lock or earned stars, the
// next-stage marker and the path piece back to the previous stage.

#include <array>
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/ui.h"

namespace game {

// Label colours of locked and open stages.
inline constexpr platform::Vec4 kStageGreyColor{180.0f / 255.0f, 180.0f / 255.0f, 180.0f / 255.0f, 1.0f};
inline constexpr platform::Vec4 kStageWhiteColor{1.0f};

class ButtonManager : public platform::Component {
 public:
  // Path pieces by role.
  static constexpr int kPieceRow = 0;
  static constexpr int kPieceMirrored = 1;
  static constexpr int kPieceRowStart = 2;
  // The next-stage marker is the button's child at this index.
  static constexpr int kNextStageChild = 2;

  platform::Image* _buttonImage = nullptr;
  platform::Label* _stageNumber = nullptr;
  std::array<std::string, 3> _sprGuideLine;
  // Each piece's size, as its sprite is drawn.
  std::array<platform::Vec2, 3> _guideLineSizes{};
  platform::Image* _guideLine = nullptr;  // may be absent
  std::string _spriteLock;
  std::array<std::string, 4> _spriteOpen;  // by stars earned
  platform::Vec2 _faceSize{100.0f};
  platform::GameObject* _nextStage = nullptr;
  int _number = 0;
  bool _isBonus = false;
  platform::Vec4 greyColor = kStageGreyColor;
  platform::Vec4 whiteColor = kStageWhiteColor;

  void setButton(int number, int maxStage, bool isRevsrse, int cubeSize);
  void setGuideLine(platform::Vec2 position);
  // The button's click, with its list's cube size.
  void startGame(int cubeSize);
};

}  // namespace game
