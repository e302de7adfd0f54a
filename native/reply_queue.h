#pragma once
// The desktop native layer's answers, waiting for their time. Time is what the
// frame loop hands in, never a clock of its own, so tests step it exactly.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/native_layer.h"

namespace game {

struct NativeReply {
  std::string objectName;
  std::string method;
  std::string text;
  // Kept until its object exists (answers sent at start, before the game made it).
  bool holdUntilReceived = false;
  // Replies of one request share a group so the request's cancel can drop them.
  int group = 0;
};

class ReplyQueue {
 public:
  static constexpr int kNoGroup = 0;

  // An answer dropped because nothing received it leaves a line here.
  explicit ReplyQueue(platform::Log& log) : log_(log) {}

  void Schedule(double delaySeconds, NativeReply reply);
  void CancelGroup(int group);
  void Advance(double seconds);
  // Sends every reply that is due, earliest first. Replies scheduled while
  // sending wait for the next call.
  void DeliverDue(platform::InboundSink& sink);

 private:
  // Whole microseconds, so that frame times add up exactly.
  using Microseconds = std::int64_t;
  static Microseconds ToMicroseconds(double seconds);
  platform::Log& log_;
  struct Pending {
    Microseconds dueAt;
    NativeReply reply;
  };
  Microseconds now_ = 0;
  std::vector<Pending> pending_;  // by due time, then by scheduling order
  std::vector<Pending> due_;      // reused between calls
};

}  // namespace game
