#pragma once
// Frame-stepped routines: C++20 coroutines advanced by the engine's frame loop.
//
//   platform::Routine Blink(Label& label) {
//     co_await platform::WaitRealSeconds{0.5f};
//     label.SetText("...");
//   }
//   component.StartRoutine(Blink(label));
//
// A started routine runs at once up to its first wait. Routines belong to the
// component that started them and die with it (or with StopAllRoutines).

#include <coroutine>
#include <exception>
#include <utility>

namespace platform {

// What a suspended routine waits for before the scheduler resumes it.
struct WaitCondition {
  enum class Kind { NextFrame, RealSeconds, ScaledSeconds };
  Kind kind = Kind::NextFrame;
  double seconds = 0.0;
};

class Routine {
 public:
  struct promise_type {
    WaitCondition wait;
    Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  [[nodiscard]] bool Valid() const { return static_cast<bool>(handle_); }
  [[nodiscard]] bool Done() const { return !handle_ || handle_.done(); }
  // Hands the coroutine frame to the scheduler.
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace detail {
struct WaitAwaiter {
  WaitCondition condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) const noexcept { handle.promise().wait = condition; }
  void await_resume() const noexcept {}
};
}  // namespace detail

// Waits the given seconds of real time; runs on while the time scale is 0.
struct WaitRealSeconds {
  double seconds;
  detail::WaitAwaiter operator co_await() const { return {{WaitCondition::Kind::RealSeconds, seconds}}; }
};

// Waits the given seconds of scaled game time; stands still while paused.
struct WaitSeconds {
  double seconds;
  detail::WaitAwaiter operator co_await() const { return {{WaitCondition::Kind::ScaledSeconds, seconds}}; }
};

// Resumes on the next frame.
struct NextFrame {
  detail::WaitAwaiter operator co_await() const { return {{WaitCondition::Kind::NextFrame, 0.0}}; }
};

}  // namespace platform
