#pragma once
// What the classic popups share: the mission descriptions and starting a
// mission of a size, which resumes that size and mission's saved cube.

#include <string_view>

namespace platform {
class Engine;
}

namespace game {

// The one-line description of classic mode 1 .. 8 (English until the texts
// come in every language); empty for other modes.
std::string_view MissionDescription(int mode);

// Starts mission index `kind` (0 .. 7) of cube size `size` through the one game
// start; a kind or size out of range starts nothing and leaves a log line.
void StartMission(platform::Engine& engine, int size, int kind);

}  // namespace game
