#pragma once
// Engine time. The frame loop passes real elapsed time in; nothing here reads a
// wall clock, so the headless backend can step time exactly.

namespace platform {

class Time {
 public:
  // Scaled frame time, clamped so one long stall never jumps the game ahead.
  float deltaTime() const { return deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
  // Scaled seconds since start.
  double time() const { return time_; }
  // Real seconds since start, unaffected by the time scale.
  double realtimeSinceStartup() const { return realtime_; }
  long frameCount() const { return frameCount_; }

  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  void Advance(double realSeconds) {
    if (realSeconds < 0.0) realSeconds = 0.0;
    unscaledDeltaTime_ = static_cast<float>(realSeconds);
    const float clamped = unscaledDeltaTime_ > kMaximumDeltaTime ? kMaximumDeltaTime : unscaledDeltaTime_;
    deltaTime_ = clamped * timeScale_;
    realtime_ += realSeconds;
    time_ += deltaTime_;
    ++frameCount_;
  }

 private:
  float deltaTime_ = 0.0f;
  float unscaledDeltaTime_ = 0.0f;
  float timeScale_ = 1.0f;
  double time_ = 0.0;
  double realtime_ = 0.0;
  long frameCount_ = 0;
};

}  // namespace platform
