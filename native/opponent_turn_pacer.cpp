/*
 * Turns each arriving message into a wait, so that bursts play one after another.
 */
#include "native/opponent_turn_pacer.h"

#include <algorithm>

namespace game {

double OpponentTurnPacer::Admit(double now, bool droppable) {
  const double delay = std::max(0.0, freeAt_ - now);
  if (delay == 0.0) flooded_ = false;  // drained: the next flood is news again
  // 64 turns of 0.15 s allow 9.6 s of waiting; a message that is not droppable queues beyond that.
  if (droppable && delay >= kMaxWaiting * kTurnSeconds) {
    if (!flooded_) {
      log_.Warning("versus", "the opponent's turns come faster than they can be shown; the excess is dropped");
    }
    flooded_ = true;
    return -1.0;
  }
  freeAt_ = now + delay + kTurnSeconds;
  return delay;
}

}  // namespace game
