#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/Routine.h"

namespace core {

// A sequence of steps written as a coroutine: each `co_yield` of a value hands out one result, each
// `co_yield` of a wait (engine::Seconds, engine::Until, ...) asks its driver to wait first.
//   StepSequence<Notice> Fetch() { co_yield engine::Until(done); co_yield Notice{...}; }
// It does nothing by itself; a driver such as CoroutineWithData advances it.
template <class T>
class StepSequence {
  static_assert(!std::is_convertible_v<T, engine::WaitCondition>, "a value must not read as a wait");

 public:
  struct promise_type {
    std::optional<T> value;
    std::optional<engine::WaitCondition> wait;
    std::exception_ptr failure;

    StepSequence get_return_object() { return StepSequence(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    template <class U>
    requires std::is_constructible_v<T, U&&> std::suspend_always yield_value(U&& v) {
      value.emplace(std::forward<U>(v));
      wait.reset();
      return {};
    }
    std::suspend_always yield_value(engine::WaitCondition w) {
      value.reset();
      wait = std::move(w);
      return {};
    }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  StepSequence() = default;
  explicit StepSequence(Handle handle) : handle_(handle) {}
  StepSequence(StepSequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  StepSequence& operator=(StepSequence&& other) noexcept {
    if (this != &other) {
      Reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  StepSequence(const StepSequence&) = delete;
  StepSequence& operator=(const StepSequence&) = delete;
  ~StepSequence() { Reset(); }

  // Runs to the next step; false once the sequence has ended. A failure inside it is thrown from here.
  bool MoveNext() {
    if (!handle_ || handle_.done()) return false;
    handle_.resume();
    if (auto failure = std::exchange(handle_.promise().failure, nullptr)) std::rethrow_exception(failure);
    return !handle_.done();
  }
  bool Ended() const { return !handle_ || handle_.done(); }
  // The step it stopped at: a value or a wait (exactly one of the two).
  std::optional<T>& CurrentValue() { return handle_.promise().value; }
  std::optional<engine::WaitCondition>& CurrentWait() { return handle_.promise().wait; }

 private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

}  // namespace core
