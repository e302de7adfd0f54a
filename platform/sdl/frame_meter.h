#pragma once
// The frame rate and the time a frame keeps the program busy (update and
// drawing, without the wait for the next frame), as averages over half a
// second: steady enough to read, and a slow first frame is gone after one.

namespace platform::sdl {

class FrameMeter {
 public:
  // Seconds since the previous frame began, and seconds this one took.
  void Add(double intervalSeconds, double busySeconds) {
    if (elapsed_ >= kWindowSeconds) {
      elapsed_ = busy_ = 0.0;
      frames_ = 0;
    }
    elapsed_ += intervalSeconds;
    busy_ += busySeconds;
    ++frames_;
    if (elapsed_ >= kWindowSeconds || !published_) {
      framesPerSecond_ = elapsed_ > 0.0 ? frames_ / elapsed_ : 0.0;
      busyMilliseconds_ = busy_ / frames_ * 1000.0;
      published_ = elapsed_ >= kWindowSeconds;
    }
  }
  double framesPerSecond() const { return framesPerSecond_; }
  double busyMilliseconds() const { return busyMilliseconds_; }

 private:
  static constexpr double kWindowSeconds = 0.5;
  double elapsed_ = 0.0;
  double busy_ = 0.0;
  int frames_ = 0;
  bool published_ = false;  // a whole window measured; until then the figures follow every frame
  double framesPerSecond_ = 0.0;
  double busyMilliseconds_ = 0.0;
};

}  // namespace platform::sdl
