#pragma once
// What the player must be told about their data (a damaged save found, a save
// that failed): posted by whoever finds it, shown once by the next screen
// that has a notice panel, which words it in the player's language.

#include <deque>
#include <optional>
#include <string>

namespace platform {

struct PlayerNotice {
  int what = 0;   // the poster's name for the notice, the same in every language
  int count = 0;  // a number its words name
};

struct PlayerNoticeWords {
  std::string title;
  std::string detail;
};

class PlayerNotices {
 public:
  // A notice already waiting is not queued twice.
  void Post(PlayerNotice notice);
  bool empty() const { return pending_.empty(); }
  // The oldest waiting notice, which is then no longer waiting.
  std::optional<PlayerNotice> Take();

 private:
  std::deque<PlayerNotice> pending_;
};

}  // namespace platform
