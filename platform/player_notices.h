#pragma once
// What the player must be told about their data (a damaged save found, a save
// that failed): posted by whoever finds it, shown once by the next screen
// that has a notice panel.

#include <deque>
#include <optional>
#include <string>

namespace platform {

struct PlayerNotice {
  std::string title;
  std::string detail;
};

class PlayerNotices {
 public:
  // A notice whose title is already waiting is not queued twice.
  void Post(PlayerNotice notice);
  bool empty() const { return pending_.empty(); }
  // The oldest waiting notice, which is then no longer waiting.
  std::optional<PlayerNotice> Take();

 private:
  std::deque<PlayerNotice> pending_;
};

}  // namespace platform
