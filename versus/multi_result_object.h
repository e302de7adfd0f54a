#pragma once
// The versus result: the first outcome of a race decides it (later ones
// change nothing); it records the game, pays the win's gold, reports the
// achievements and runs the rematch handshake, which reloads the race when
// both sides have asked.

#include <functional>

#include "bridge/native_screens.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/ui.h"

namespace game {

class MultiResultObject : public platform::Component, public VersusResultScreen {
 public:
  static constexpr float kPulseSeconds = 0.2f;
  static constexpr int kWin = 0;
  static constexpr int kLoss = 1;
  static constexpr int kDraw = 2;

  // `isPlayerWin` is an outcome code: kWin, kLoss or kDraw.
  void SetResultPopup(int isPlayerWin);
  void MultiRetryBt();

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
  std::function<void()> StopAI;  // unset does nothing

  bool _isMeRetry = false;
  bool _isOppRetry = false;
  bool btSizeScale = false;

 protected:
  void Update() override;

 private:
  platform::Routine Pulse();
  void StopPulse();

  bool pulsing_ = false;
  bool reloading_ = false;
};

}  // namespace game
