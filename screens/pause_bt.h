#pragma once
// The in-game pause: the pause button freezes play (time scale 0) and opens
// the pause popup; continue, and retry and exit behind a yes/no each. Retry
// restarts the game of its mode; exit leaves for the stage select (stage play)
// or the main menu, saving an unfinished classic game first, as does the
// program's end during a classic game; leaving a versus race, by the exit or
// the program's end, forfeits it.

#include "platform/component.h"
#include "platform/routine.h"

namespace platform {
class GameObject;
}

namespace game {

class GameManager;
class TimerText;

class PauseBt : public platform::Component {
 public:
  void PauseBtClick();
  void ContinueBt();
  void RetryBt();
  void RetryPopupNo();
  void RetryPopupYes();
  void ExitBt();
  void ExitPopupNo();
  void ExitPopupYes();

  platform::GameObject* PausePopup = nullptr;
  platform::GameObject* PauseObject = nullptr;
  platform::GameObject* RetryPopup = nullptr;
  platform::GameObject* ExitPopup = nullptr;
  platform::GameObject* _SuccessShine = nullptr;
  // What leaving needs: the shuffle to settle, the clock to stop, and
  // whether the game already ended (a solved game is not saved as unfinished).
  GameManager* gameManager = nullptr;
  TimerText* timer = nullptr;
  platform::GameObject* resultObject = nullptr;

  static constexpr double kLoadDelaySeconds = 0.2;

 protected:
  void Start() override;
  void OnApplicationQuit() override;

 private:
  void Click();
  // A versus race left before its outcome is the leaver's loss.
  void ForfeitRace();
  // The unfinished classic game, saved as it stands.
  void SaveUnfinishedClassic();
  platform::Routine LoadLater(int scene);
};

}  // namespace game
