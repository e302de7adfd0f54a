#pragma once
// The play clock's parts and label texts: "00:03:07" and ".05".

#include <string>

namespace game {

struct ClockParts {
  int hour = 0;
  int min = 0;
  int second = 0;
  int hundredths = 0;
};

ClockParts SplitClock(double seconds);
// The running time of a stored game, in seconds.
double JoinClock(const ClockParts& parts);
// Hours, minutes and seconds, each at least two digits, joined by ":".
std::string FormatClock(int hour, int min, int second);
// "." and the hundredths with two digits; 100 or more shows less 100.
std::string FormatHundredths(int hundredths);

}  // namespace game
