/*
 * Turns a text of timed input events into a list ordered by time, then hands that list out in
 * slices as the clock advances. A line goes through ParseLine, which reads the time and the
 * event's name, and then ReadArguments, which fills the fields that kind of event uses. One
 * malformed line discards the whole list, so a caller gets every event or none. ScriptPlayer keeps
 * an index into the list that never moves back, so no event is handed out twice.
 */
#include "platform/input_script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <utility>

namespace platform {
namespace {

// The array's size must match the number of entries. A spare slot would hold an empty name paired
// with Escape, the enum's first value, and a "keydown" with no key after it would then match it
// instead of being refused.
constexpr std::array<std::pair<std::string_view, Key>, 36> kKeyNames{{
    {"Escape", Key::Escape}, {"Return", Key::Return},
    {"Space", Key::Space},   {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},       {"F1", Key::F1},
    {"F2", Key::F2},         {"F3", Key::F3},
    {"F4", Key::F4},         {"F5", Key::F5},
    {"F12", Key::F12},       {"A", Key::A},
    {"S", Key::S},           {"R", Key::R},
    {"L", Key::L},           {"U", Key::U},
    {"D", Key::D},           {"F", Key::F},
    {"B", Key::B},           {"M", Key::M},
    {"E", Key::E},           {"W", Key::W},
    {"X", Key::X},           {"Y", Key::Y},
    {"Z", Key::Z},           {"2", Key::Digit2},
    {"3", Key::Digit3},      {"4", Key::Digit4},
    {"5", Key::Digit5},      {"6", Key::Digit6},
    {"7", Key::Digit7},      {"8", Key::Digit8},
    {"PageUp", Key::PageUp}, {"PageDown", Key::PageDown},
    {"Shift", Key::Shift},   {"Ctrl", Key::Ctrl},
}};

constexpr std::array<std::pair<std::string_view, ScriptEvent::Kind>, 10> kKinds{{
    {"down", ScriptEvent::Kind::Down},
    {"move", ScriptEvent::Kind::Move},
    {"up", ScriptEvent::Kind::Up},
    {"keydown", ScriptEvent::Kind::KeyDown},
    {"keyup", ScriptEvent::Kind::KeyUp},
    {"mousedown", ScriptEvent::Kind::MouseDown},
    {"mousemove", ScriptEvent::Kind::MouseMove},
    {"mouseup", ScriptEvent::Kind::MouseUp},
    {"wheel", ScriptEvent::Kind::Wheel},
    {"resize", ScriptEvent::Kind::Resize},
}};

constexpr std::array<std::pair<std::string_view, MouseButton>, 2> kButtons{{
    {"left", MouseButton::Left},
    {"right", MouseButton::Right},
}};

bool ReadPosition(std::istringstream& words, Vec2& position) {
  return static_cast<bool>(words >> position.x >> position.y) && std::isfinite(position.x) && std::isfinite(position.y);
}

// The arguments after the event's name; false with `problem` set when they do not fit it.
bool ReadArguments(std::istringstream& words, ScriptEvent& event, std::string& problem) {
  // Every kind returns from inside its own case, so a new kind needs a case here as well as a row
  // in kKinds. Without the case it would reach the final return and fail with an empty problem
  // text.
  switch (event.kind) {
    case ScriptEvent::Kind::KeyDown:
    case ScriptEvent::Kind::KeyUp: {
      std::string name;
      words >> name;
      const auto key = KeyFromName(name);
      if (!key) {
        problem = "unknown key \"" + name + "\"";
        return false;
      }
      event.key = *key;
      return true;
    }
    case ScriptEvent::Kind::Down:
    case ScriptEvent::Kind::Move:
    case ScriptEvent::Kind::Up:
      if (!(words >> event.finger) || event.finger < 0 || event.finger > kMaxScriptFinger ||
          !ReadPosition(words, event.position)) {
        problem = "expected a finger 0.." + std::to_string(kMaxScriptFinger) + " and a position x y";
        return false;
      }
      return true;
    case ScriptEvent::Kind::MouseDown:
    case ScriptEvent::Kind::MouseUp: {
      std::string name;
      words >> name;
      const auto button =
          std::find_if(kButtons.begin(), kButtons.end(), [&](const auto& entry) { return entry.first == name; });
      if (button == kButtons.end()) {
        problem = "unknown button \"" + name + "\" (left or right)";
        return false;
      }
      event.button = button->second;
      if (!ReadPosition(words, event.position)) {
        problem = "expected a position x y";
        return false;
      }
      return true;
    }
    case ScriptEvent::Kind::MouseMove:
      if (!ReadPosition(words, event.position)) {
        problem = "expected a position x y";
        return false;
      }
      return true;
    case ScriptEvent::Kind::Wheel:
      if (!(words >> event.wheelSteps) || event.wheelSteps == 0 || event.wheelSteps < -kMaxScriptWheelSteps ||
          event.wheelSteps > kMaxScriptWheelSteps) {
        problem = "expected wheel steps, a whole number from -" + std::to_string(kMaxScriptWheelSteps) + " to " +
                  std::to_string(kMaxScriptWheelSteps) + " but not 0";
        return false;
      }
      return true;
    case ScriptEvent::Kind::Resize: {
      const auto side = [](int pixels) { return pixels >= kMinScriptScreenSide && pixels <= kMaxScriptScreenSide; };
      // Both sides are checked against the same inclusive range, so 64 by 8192 is accepted and 63
      // by 720 is refused.
      if (!(words >> event.width >> event.height) || !side(event.width) || !side(event.height)) {
        problem = "expected a width and a height in pixels, each " + std::to_string(kMinScriptScreenSide) + " to " +
                  std::to_string(kMaxScriptScreenSide);
        return false;
      }
      return true;
    }
  }
  return false;
}

std::optional<ScriptEvent> ParseLine(const std::string& line, std::string& problem) {
  std::istringstream words(line);
  ScriptEvent event;
  std::string kind;
  // The finite check also protects the later sort: a NaN compares false with every time, which
  // would break the ordering std::stable_sort relies on.
  if (!(words >> event.time) || !std::isfinite(event.time) || event.time < 0.0) {
    problem = "expected a time in seconds";
    return std::nullopt;
  }
  if (!(words >> kind)) {
    problem = "expected an event";
    return std::nullopt;
  }
  const auto known = std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& entry) { return entry.first == kind; });
  if (known == kKinds.end()) {
    problem = "unknown event \"" + kind + "\"";
    return std::nullopt;
  }
  event.kind = known->second;
  if (!ReadArguments(words, event, problem)) return std::nullopt;
  // Leftover text is an error, which also catches numbers that were read only in part. "wheel 2.5"
  // reads 2 as the steps and leaves ".5" here. A "#" remark after the arguments is refused the
  // same way.
  std::string extra;
  if (words >> extra) {
    problem = "unexpected \"" + extra + "\"";
    return std::nullopt;
  }
  return event;
}

}  // namespace

// Matching is exact and case-sensitive: "F5" is found, "f5" is not.
std::optional<Key> KeyFromName(std::string_view name) {
  for (const auto& [keyName, key] : kKeyNames) {
    if (keyName == name) return key;
  }
  return std::nullopt;
}

std::optional<std::vector<ScriptEvent>> ParseInputScript(std::string_view text, std::string& error) {
  std::vector<ScriptEvent> events;
  std::istringstream lines{std::string(text)};
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    // getline leaves the "\r" of a Windows line ending in place, so it counts as blank here; the
    // stream reads in ParseLine skip it as whitespace.
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    std::string problem;
    auto event = ParseLine(line, problem);
    if (!event) {
      error = "line " + std::to_string(number) + ": " + problem;
      return std::nullopt;
    }
    events.push_back(*event);
  }
  // TakeDue stops at the first event that is not yet due, so it needs this order. The sort must be
  // stable, or a press and a release written for the same time could swap.
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
  return events;
}

std::span<const ScriptEvent> ScriptPlayer::TakeDue(double now) {
  // The small margin absorbs rounding in a clock built by adding frame times: ten steps of 0.1 add
  // up to slightly less than 1.0, yet an event at 1.0 is still due. The returned span points into
  // the player's own list, so it must not outlive the player.
  const std::size_t first = next_;
  while (next_ < events_.size() && events_[next_].time <= now + 1e-9) ++next_;
  return std::span<const ScriptEvent>(events_).subspan(first, next_ - first);
}

}  // namespace platform
