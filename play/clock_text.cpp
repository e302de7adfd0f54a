/*
 * Splits a time in seconds into clock parts, joins them again and formats them as zero-padded
 * text; anything finer than a hundredth is cut off, not rounded.
 */
#include "play/clock_text.h"

#include <cmath>
#include <cstdio>

namespace game {
namespace {

std::string TwoDigits(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

// 3661.25 gives 1 hour, 1 minute, 1 second and 25 hundredths.
ClockParts SplitClock(double seconds) {
  // Written as a negated test so that NaN becomes 0 as well, before the cast to an integer.
  if (!(seconds > 0.0)) seconds = 0.0;  // a damaged record never shows a negative clock
  const double whole = std::floor(seconds);
  const long s = static_cast<long>(whole);
  ClockParts parts;
  parts.second = static_cast<int>(s % 60);
  parts.min = static_cast<int>((s / 60) % 60);
  parts.hour = static_cast<int>(s / 3600);
  parts.hundredths = static_cast<int>((seconds - whole) * 100.0);
  return parts;
}

double JoinClock(const ClockParts& parts) {
  return parts.hour * 3600.0 + parts.min * 60.0 + parts.second + parts.hundredths / 100.0;
}

std::string FormatClock(int hour, int min, int second) {
  return TwoDigits(hour) + ":" + TwoDigits(min) + ":" + TwoDigits(second);
}

std::string FormatHundredths(int hundredths) {
  return "." + TwoDigits(hundredths >= 100 ? hundredths - 100 : hundredths);
}

}  // namespace game
