#include "platform/input_script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <utility>

namespace platform {
namespace {

constexpr std::array<std::pair<std::string_view, Key>, 11> kKeyNames{{
    {"Escape", Key::Escape},
    {"Return", Key::Return},
    {"Space", Key::Space},
    {"Backspace", Key::Backspace},
    {"Tab", Key::Tab},
    {"F1", Key::F1},
    {"F2", Key::F2},
    {"F3", Key::F3},
    {"F4", Key::F4},
    {"F5", Key::F5},
    {"F12", Key::F12},
}};

constexpr std::array<std::pair<std::string_view, ScriptEvent::Kind>, 5> kKinds{{
    {"down", ScriptEvent::Kind::Down},
    {"move", ScriptEvent::Kind::Move},
    {"up", ScriptEvent::Kind::Up},
    {"keydown", ScriptEvent::Kind::KeyDown},
    {"keyup", ScriptEvent::Kind::KeyUp},
}};

std::optional<ScriptEvent> ParseLine(const std::string& line, std::string& problem) {
  std::istringstream words(line);
  ScriptEvent event;
  std::string kind;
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
  if (event.kind == ScriptEvent::Kind::KeyDown || event.kind == ScriptEvent::Kind::KeyUp) {
    std::string name;
    words >> name;
    const auto key = KeyFromName(name);
    if (!key) {
      problem = "unknown key \"" + name + "\"";
      return std::nullopt;
    }
    event.key = *key;
  } else if (!(words >> event.finger >> event.position.x >> event.position.y) || event.finger < 0 ||
             event.finger > kMaxScriptFinger || !std::isfinite(event.position.x) ||
             !std::isfinite(event.position.y)) {
    problem = "expected a finger 0.." + std::to_string(kMaxScriptFinger) + " and a position x y";
    return std::nullopt;
  }
  std::string extra;
  if (words >> extra) {
    problem = "unexpected \"" + extra + "\"";
    return std::nullopt;
  }
  return event;
}

}  // namespace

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
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
  return events;
}

std::span<const ScriptEvent> ScriptPlayer::TakeDue(double now) {
  const std::size_t first = next_;
  while (next_ < events_.size() && events_[next_].time <= now + 1e-9) ++next_;
  return std::span<const ScriptEvent>(events_).subspan(first, next_ - first);
}

}  // namespace platform
