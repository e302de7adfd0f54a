#pragma once
// A best-time slot of the save file: hours, minutes, seconds and hundredths,
// with 99999 hours for a slot that holds no time yet.

#include <array>
#include <cstdint>

#include "data/game_kinds.h"

namespace game {

using BestTime = std::array<int, 4>;

// A time as a play clock and a classic record hold it.
struct ClassicTime {
  int hour = 0;
  int min = 0;
  int sec = 0;
  int tick = 0;  // hundredths
};

inline BestTime AsBestTime(const ClassicTime& time) { return {time.hour, time.min, time.sec, time.tick}; }

inline std::int64_t Milliseconds(const BestTime& time) {
  return std::int64_t{time[0]} * 3600000 + std::int64_t{time[1]} * 60000 + std::int64_t{time[2]} * 1000 +
         std::int64_t{time[3]} * 10;
}
inline std::int64_t Milliseconds(const ClassicTime& time) { return Milliseconds(AsBestTime(time)); }

// Whether `candidate` replaces `kept`: it must be a real time (not 99999 hours)
// and shorter as one duration, or `kept` must be empty. Equal times keep `kept`.
inline bool IsBetterTime(const BestTime& kept, const BestTime& candidate) {
  if (candidate[0] == kEmptyBestHour) return false;
  if (kept[0] == kEmptyBestHour) return true;
  return Milliseconds(candidate) < Milliseconds(kept);
}

}  // namespace game
