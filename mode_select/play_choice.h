#pragma once
// The game to start: what the command line's --play asks for, and what the
// one game start takes (mode_select/game_start.h).

namespace game {

struct PlayChoice {
  // Turning: a classic game whose cube turns on its own without pause, to measure drawing.
  enum class Kind { Stage, Classic, Versus, StageSelect, Turning };
  Kind kind = Kind::Classic;
  int cubeSize = 3;  // 2 .. 8; versus is always 3
  int stage = 1;     // stage play: 1 .. 500
  int mode = 1;      // classic play: the play mode 1 .. 8
  bool operator==(const PlayChoice&) const = default;
};

}  // namespace game
