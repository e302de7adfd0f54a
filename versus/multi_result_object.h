#pragma once
// The versus result: the first outcome of a race decides it (later ones
// change nothing); it records the game, pays the win's gold, reports the
// achievements and runs the rematch handshake, which reloads the race when
// both sides have asked. A note under the counts says what the player cannot
// see: that the opponent left, that the connection was lost, why there is no
// rematch against the AI, and who has asked for one. Leaving a race before its
// outcome is a forfeit: a loss for the one who leaves.

#include <functional>
#include <optional>

#include "bridge/native_screens.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/ui.h"
#include "text/text_key.h"

namespace game {

class MultiResultObject : public platform::Component, public VersusResultScreen {
 public:
  static constexpr float kPulseSeconds = 0.2f;
  static constexpr int kWin = 0;
  static constexpr int kLoss = 1;
  static constexpr int kDraw = 2;
  // Nobody could finish: no broker for the grace. Neither a win nor a loss.
  static constexpr int kNoResult = 3;
  static constexpr int kOpponentLeft = 4;  // a win

  // `isPlayerWin` is an outcome code: kWin, kLoss, kDraw, kNoResult or kOpponentLeft.
  void SetResultPopup(int isPlayerWin);
  void MultiRetryBt();
  // This side leaves the race: a loss, unless the race already has its outcome.
  void Forfeit();

  bool IsOpen() const override;
  void RecvOppRetry(int mapKind) override;
  void OppLeft() override;
  void RetryButtonInter() override;

  platform::GameObject* _BlackPanel = nullptr;
  platform::GameObject* _ContinuePopup = nullptr;
  platform::GameObject* _ResultPopup_stage = nullptr;
  platform::GameObject* _ResultPopup_Simul = nullptr;
  platform::GameObject* _ResultPopup_Multi = nullptr;
  platform::Label* _WinLoseTextImg = nullptr;  // the headline
  platform::Label* _winCount = nullptr;
  platform::Label* _loseCount = nullptr;
  platform::GameObject* goldImgs = nullptr;  // the win's gold reward
  platform::Button* _RetryBt = nullptr;
  platform::Label* _Note = nullptr;
  std::function<void()> StopAI;  // unset does nothing

  bool _isMeRetry = false;
  bool _isOppRetry = false;
  bool btSizeScale = false;

 protected:
  void Update() override;

 private:
  platform::Routine Pulse();
  void StopPulse();
  // Nothing hides it.
  void ShowNote(std::optional<TextKey> key);

  bool decided_ = false;  // this race's outcome is recorded
  bool pulsing_ = false;
  bool reloading_ = false;
};

}  // namespace game
