#include "platform/player_notices.h"

#include <algorithm>

namespace platform {

void PlayerNotices::Post(PlayerNotice notice) {
  const bool waiting = std::any_of(pending_.begin(), pending_.end(),
                                   [&](const PlayerNotice& queued) { return queued.title == notice.title; });
  if (!waiting) pending_.push_back(std::move(notice));
}

std::optional<PlayerNotice> PlayerNotices::Take() {
  if (pending_.empty()) return std::nullopt;
  PlayerNotice notice = std::move(pending_.front());
  pending_.pop_front();
  return notice;
}

}  // namespace platform
