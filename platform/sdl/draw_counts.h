#pragma once
// What one pass sent to the GPU in a frame, for the debug overlay and the
// frame-rate measurement.

namespace platform::sdl {

struct DrawCounts {
  int calls = 0;
  long triangles = 0;

  void Add(long trianglesOfCall) {
    ++calls;
    triangles += trianglesOfCall;
  }
  DrawCounts& operator+=(const DrawCounts& other) {
    calls += other.calls;
    triangles += other.triangles;
    return *this;
  }
};

}  // namespace platform::sdl
