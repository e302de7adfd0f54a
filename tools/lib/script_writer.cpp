/*
 * Turns clicks, drags, wheel steps and typed moves into the text lines of an input script. Each
 * gesture appends its events at the current time and moves the clock on, so the order of calls is
 * the order of the script.
 */
#include "tools/lib/script_writer.h"

#include <cstdio>

namespace tools {
namespace {

std::string Position(platform::Vec2 at) {
  char text[48];
  std::snprintf(text, sizeof text, "%.1f %.1f", static_cast<double>(at.x), static_cast<double>(at.y));
  return text;
}

// The script's key name of a notation letter (the S slice sits on W, beside the S help key).
const char* KeyName(game::NotationLetter letter) {
  using game::NotationLetter;
  // No default case, so a compiler can warn when a new letter has no key here; the return below
  // serves values outside the list.
  switch (letter) {
    case NotationLetter::R: return "R";
    case NotationLetter::L: return "L";
    case NotationLetter::U: return "U";
    case NotationLetter::D: return "D";
    case NotationLetter::F: return "F";
    case NotationLetter::B: return "B";
    case NotationLetter::M: return "M";
    case NotationLetter::E: return "E";
    case NotationLetter::S: return "W";
    case NotationLetter::X: return "X";
    case NotationLetter::Y: return "Y";
    case NotationLetter::Z: return "Z";
  }
  return "R";
}

}  // namespace

// Stamps the event without moving the clock, so lines written with no Wait between them share one
// time.
void ScriptWriter::Line(const std::string& event) {
  char time[24];
  std::snprintf(time, sizeof time, "%.3f ", now_);
  text_ += time + event + "\n";
}

// A click at 0.6 is pressed at 0.600 and released at 0.650, and leaves the clock at 0.700.
void ScriptWriter::Click(platform::Vec2 at) {
  Line("mousedown left " + Position(at));
  Wait(kStepSeconds);
  Line("mouseup left " + Position(at));
  Wait(kStepSeconds);
}

// Steps count from 1, so the last move lands on `to` before the release. Four steps from x 200 to
// 347 advance 36.75 each, and the drag takes six waits, 0.3 seconds.
void ScriptWriter::Drag(platform::Vec2 from, platform::Vec2 to, int steps) {
  Line("mousedown left " + Position(from));
  for (int step = 1; step <= steps; ++step) {
    Wait(kStepSeconds);
    Line("mousemove " + Position(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps))));
  }
  Wait(kStepSeconds);
  Line("mouseup left " + Position(to));
  Wait(kStepSeconds);
}

void ScriptWriter::Wheel(int steps) {
  Line("wheel " + std::to_string(steps));
  Wait(kStepSeconds);
}

void ScriptWriter::Type(const game::NotationMove& move) {
  // Key events of one time keep their order, so the modifiers are down before the letter.
  if (move.depth != 0) {
    // The digit is released before the letter goes down, unlike Shift, which is held until the
    // letter is up.
    Line("keydown " + std::to_string(move.depth));
    Line("keyup " + std::to_string(move.depth));
  }
  if (move.prime) Line("keydown Shift");
  Line(std::string("keydown ") + KeyName(move.letter));
  Wait(kStepSeconds);
  Line(std::string("keyup ") + KeyName(move.letter));
  if (move.prime) Line("keyup Shift");
  Wait(kStepSeconds);
}

}  // namespace tools
