#pragma once
// The game being played: made by the game start, read and moved on by the
// play, result and versus screens. Nothing here is saved with the progress;
// an unfinished classic game is kept in its own record file.

#include <string>

#include "data/best_time.h"
#include "data/game_kinds.h"

namespace game {

struct GameInPlay {
  int style = eGameStyle_Stage;  // e_GameStyle
  int cubeSize = 3;
  int stage = 0;  // stage number 1..500 in stage play, 0 otherwise
  // The turns the cube is shuffled by, as move codes, and how many there are;
  // a classic game appends the player's turns so that it can resume.
  std::string shuffle;
  int shuffleTurns = 0;
  // Stage play: the allowance, the moves left and the star and warning marks.
  // Classic play counts the moves made in moveCount.
  int moveAllowance = 1;
  int moveCount = 0;
  int twoStarMoves = 0;
  int threeStarMoves = 0;
  int warningMoves = 0;
  int fileName = 1;  // the stage record's picture number
  ClassicTime elapsed;
  // Versus: the table row, whether the AI races, and who the opponent is.
  int versusRow = 0;
  bool againstAI = false;
  bool playsFirst = false;
  std::string opponentName;
  std::string opponentNation;
  bool opponentNationKnown = false;
};

inline bool IsClassicStyle(int style) { return style >= eGameStyle_Simul_1 && style <= eGameStyle_Simul_8; }

}  // namespace game
