#pragma once
// The opponent's turns, spaced one miniature turn apart when the network
// brings several at once, with a bound on how many may wait: a flood of
// well-formed moves is dropped (one log line per flood) instead of queued.

#include "platform/log.h"

namespace game {

class OpponentTurnPacer {
 public:
  static constexpr double kTurnSeconds = 0.15;  // a miniature's quarter turn, with room for slow frames
  // About ten seconds of turns; a player who turns faster than the miniature never comes near it.
  static constexpr int kMaxWaiting = 64;

  explicit OpponentTurnPacer(platform::Log& log) : log_(log) {}

  // The delay for a message heard at `now` (seconds), or a negative number
  // when it is dropped: only a `droppable` one is, and only past the bound.
  double Admit(double now, bool droppable);

 private:
  platform::Log& log_;
  double freeAt_ = 0.0;  // when the miniature takes the next message
  bool flooded_ = false;
};

}  // namespace game
