/*
 * Keeps waiting notices in the order they were posted, at most one for each `what`.
 */
#include "platform/player_notices.h"

#include <algorithm>

namespace platform {

void PlayerNotices::Post(PlayerNotice notice) {
  // The count is not compared: a repeat with another count is dropped and the first count stays.
  const bool waiting = std::any_of(pending_.begin(), pending_.end(),
                                   [&](const PlayerNotice& queued) { return queued.what == notice.what; });
  if (!waiting) pending_.push_back(notice);
}

std::optional<PlayerNotice> PlayerNotices::Take() {
  if (pending_.empty()) return std::nullopt;
  const PlayerNotice notice = pending_.front();
  pending_.pop_front();
  return notice;
}

}  // namespace platform
