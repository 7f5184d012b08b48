#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

// When a suspended routine is looked at again within a frame.
enum class RoutinePhase { Frame, FixedStep, EndOfFrame };

// A timed routine: a C++20 coroutine owned by a component and stepped by the loop.
//   Routine Blink() { for (;;) { co_await Seconds(0.5); Toggle(); } }
// Start it with `Component::StartRoutine`; `co_await` on another routine runs it as a nested step.
class Routine {
 public:
  struct promise_type {
    std::function<bool()> resumeWhen;  // empty: resume at the next look
    RoutinePhase phase = RoutinePhase::Frame;
    std::coroutine_handle<promise_type> child;  // nested routine being awaited, owned here
    bool failed = false;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
    ~promise_type();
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

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs its first segment at once; the awaiting routine goes on when it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  bool await_suspend(std::coroutine_handle<promise_type> parent);
  void await_resume() const noexcept {}

  // Runs one look at a suspended routine tree; true when it has finished.
  static bool Advance(Handle handle, RoutinePhase phase);

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// Awaitable that parks a routine until a condition holds, looked at in a given phase.
struct WaitCondition {
  std::function<bool()> condition;
  RoutinePhase phase = RoutinePhase::Frame;

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    h.promise().resumeWhen = condition;
    h.promise().phase = phase;
  }
  void await_resume() const noexcept {}
};

// Waits `seconds` of scaled game time (stands still at time scale 0).
WaitCondition Seconds(double seconds);
// Waits `seconds` of unscaled time.
WaitCondition UnscaledSeconds(double seconds);
// Waits `seconds` of real time, which runs on in the background.
WaitCondition RealSeconds(double seconds);
// Resumes in the next frame.
WaitCondition NextFrame();
// Resumes after this frame's late steps.
WaitCondition EndOfFrame();
// Resumes at the next fixed (physics) step.
WaitCondition NextFixedStep();
// Resumes in the first frame in which `condition` holds.
WaitCondition Until(std::function<bool()> condition);

}  // namespace engine
