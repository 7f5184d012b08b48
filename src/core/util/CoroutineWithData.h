#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "core/util/StepSequence.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Routine.h"

namespace core {

// Drives a step sequence as a timed routine of its owner and keeps the last value it produced:
//   CoroutineWithData<Notice> fetch(this, Fetch());
//   co_await fetch.Coroutine();
//   if (fetch.Result()) Show(*fetch.Result());
// The routine waits out every wait the sequence yields and one frame after every value. It starts at
// once (running up to the first step) and ends with the sequence, when stopped, or with its owner.
template <class T>
class CoroutineWithData {
  struct State {
    StepSequence<T> target;
    std::optional<T> result;
    bool finished = false;
  };

 public:
  // Waits for the routine to end; ready at once when it already has.
  class Awaiter {
   public:
    explicit Awaiter(std::shared_ptr<const State> state) : state_(std::move(state)) {}
    bool await_ready() const noexcept { return state_->finished; }
    void await_suspend(engine::Routine::Handle h) const {
      h.promise().resumeWhen = [state = state_] { return state->finished; };
      h.promise().phase = engine::RoutinePhase::Frame;
    }
    void await_resume() const noexcept {}

   private:
    std::shared_ptr<const State> state_;
  };

  CoroutineWithData(engine::Component* owner, StepSequence<T> target) : state_(std::make_shared<State>()) {
    state_->target = std::move(target);
    if (!owner) {
      engine::Log::Error(QStringLiteral("A step sequence needs an owner component to run on"));
      state_->finished = true;
      return;
    }
    routine_ = owner->StartRoutine(Drive(state_));
    // An owner that is gone or outside the loop runs nothing.
    if (!routine_) state_->finished = true;
  }

  // The last value the sequence produced; none before the first.
  const std::optional<T>& Result() const { return state_->result; }
  const StepSequence<T>& Target() const { return state_->target; }
  // The started routine, for `co_await` from another routine.
  Awaiter Coroutine() const { return Awaiter(state_); }
  // For stopping it through the owner.
  engine::RoutineId Id() const { return routine_; }
  bool IsDone() const { return state_->finished; }

 private:
  // Marks the end however the routine ends: done, stopped, failed, or with its owner.
  struct FinishMark {
    State& state;
    ~FinishMark() { state.finished = true; }
  };

  static engine::Routine Drive(std::shared_ptr<State> state) {
    FinishMark mark{*state};
    while (state->target.MoveNext()) {
      if (std::optional<engine::WaitCondition>& wait = state->target.CurrentWait()) {
        co_await engine::WaitCondition(std::move(*wait));
      } else {
        state->result = std::move(state->target.CurrentValue());
        co_await engine::NextFrame();
      }
    }
  }

  std::shared_ptr<State> state_;
  engine::RoutineId routine_;
};

}  // namespace core
