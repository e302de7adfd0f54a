#pragma once
// Starting a mission of a size, which resumes that size and mission's saved
// cube: what the classic popups and the size switch share.

namespace platform {
class Engine;
}

namespace game {

// Starts mission index `kind` (0 .. 7) of cube size `size` through the one game
// start; a kind or size out of range starts nothing and leaves a log line.
void StartMission(platform::Engine& engine, int size, int kind);

}  // namespace game
