/*
 * Keeps replies sorted by due time on a clock that only Advance moves, and DeliverDue sends those
 * whose time has come.
 */
#include "native/reply_queue.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace game {

ReplyQueue::Microseconds ReplyQueue::ToMicroseconds(double seconds) {
  // 0.0166667 seconds become 16667; zero, negative and NaN delays become 0, so the clock cannot
  // run backwards.
  return seconds > 0.0 ? std::llround(seconds * 1e6) : 0;
}

void ReplyQueue::Schedule(double delaySeconds, NativeReply reply) {
  const Microseconds dueAt = now_ + ToMicroseconds(delaySeconds);
  // upper_bound lands behind entries with an equal time, so replies due together keep their
  // scheduling order.
  const auto at = std::upper_bound(pending_.begin(), pending_.end(), dueAt,
                                   [](Microseconds due, const Pending& pending) { return due < pending.dueAt; });
  pending_.insert(at, Pending{dueAt, std::move(reply)});
}

void ReplyQueue::CancelGroup(int group) {
  std::erase_if(pending_, [group](const Pending& pending) { return pending.reply.group == group; });
}

void ReplyQueue::Advance(double seconds) { now_ += ToMicroseconds(seconds); }

void ReplyQueue::DeliverDue(platform::InboundSink& sink) {
  const auto firstLater =
      std::find_if(pending_.begin(), pending_.end(), [this](const Pending& pending) { return pending.dueAt > now_; });
  // Moved out before sending, because a receiver may call Schedule and change pending_ during the
  // loop.
  due_.assign(std::make_move_iterator(pending_.begin()), std::make_move_iterator(firstLater));
  pending_.erase(pending_.begin(), firstLater);
  std::ptrdiff_t held = 0;
  for (Pending& pending : due_) {
    const NativeReply& reply = pending.reply;
    const bool received = sink.SendMessage(reply.objectName, reply.method, reply.text);
    if (received) continue;
    // Held replies stay first in line, in their order.
    if (reply.holdUntilReceived) {
      // Its old due time stays, so it is tried again on the next call.
      pending_.insert(pending_.begin() + held++, std::move(pending));
    } else {
      log_.Info("native", "no receiver for " + reply.objectName + "." + reply.method + "; the answer is dropped");
    }
  }
  due_.clear();
}

}  // namespace game
