#pragma once
// The opponent's side of a race: the miniature 3x3x3 beside the player's
// cube, shuffled like it, then solved back either by the built-in AI (undoing
// the shuffle from the end at a random pace, now and then a wrong turn taken
// back, more often while much time is left) or by a human opponent's turns
// that the native layer delivers by name (OppMoveCube, OppItem, OppSuccess).
// Its object spins, and OppCubeBlock, its child at the origin, with it.

#include <functional>
#include <string>
#include <vector>

#include "core/cube_data.h"
#include "core/move_code.h"
#include "platform/component.h"
#include "platform/random.h"
#include "platform/routine.h"

namespace game {

class MultiProgress;

class CubeAIMove : public platform::Component {
 public:
  static constexpr float kSpinDegreesPerSecond = 60.0f;
  static constexpr float kAiStartSeconds = 5.0f;

  void AIMovingStart();
  void StopAIMove();
  // The native layer's entry points (by name on this object too).
  void OppMoveCube(const std::string& movekind);
  void OppItem(const std::string& data);
  void OppSuccess(const std::string& data);

  // Starts a turn of the model: a shuffle turn keeps the list, an AI move
  // removes its last entry when it ends. Codes that name no turn do nothing.
  void StartTurn(int code, bool isShuffle);
  // Every shown sticker of a kind faces the same way.
  bool SuccessCheck() const;

  float delayTime = 0.5f;
  std::string shuffleData;
  std::vector<CubeData> oppCubes;
  std::vector<int> oppShuffleList;
  MultiProgress* _progressTime = nullptr;
  platform::GameObject* ResultObject = nullptr;
  platform::GameObject* OppCubeBlock = nullptr;
  platform::GameObject* _successShine = nullptr;
  bool IsAIStart = false;
  bool _isFinish = false;
  bool _isCubesRotate = false;
  std::function<void(int result)> SetResultPopup;  // the versus result; unset does nothing
  platform::RandomSource* randomSource = nullptr;  // unset: the engine's

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void CreateOppCube(int num);
  void OppCubeSetting();
  void AddRandomShuffle();
  void OpenResult();
  platform::Routine AImoveActionCo();
  platform::Routine OppCubeShuffle();
  platform::Routine AISolve();
  platform::Routine RotateCube(LayerTurn turn, bool isShuffle, int model);
  platform::RandomSource& Random();

  // Bumped when the model is rebuilt, so turns of the old one stop.
  int model_ = 0;
  bool replayStopped_ = false;
};

}  // namespace game
