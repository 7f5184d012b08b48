/*
 * Suspends, nests and resumes routines. Each promise holds what its routine waits for: a condition
 * with a phase, or a child routine. Advance goes down the chain of children to the innermost one
 * and resumes it when its phase and condition match; a parent goes on in the same look in which
 * its child ends.
 */
#include "engine/Routine.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  // The exception stops here, so the routine counts as finished and a parent awaiting it simply
  // goes on.
  failed = true;
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error(QStringLiteral("Routine failed: %1").arg(QString::fromUtf8(e.what())));
  } catch (...) {
    Log::Error(QStringLiteral("Routine failed with an unknown exception"));
  }
}

Routine::promise_type::~promise_type() {
  // Each promise frees its child, so destroying the outermost routine frees the whole chain.
  if (child) child.destroy();
}

bool Routine::await_suspend(Handle parent) {
  Handle child = Release();
  parent.promise().child = child;
  child.resume();
  if (child.done()) {
    child.destroy();
    parent.promise().child = {};
    return false;  // go on at once
  }
  return true;
}

bool Routine::Advance(Handle handle, RoutinePhase phase) {
  auto& p = handle.promise();
  if (handle.done()) return true;
  if (p.child) {
    if (!Advance(p.child, phase)) return false;
    p.child.destroy();
    p.child = {};
  } else {
    if (p.phase != phase) return false;
    if (p.resumeWhen && !p.resumeWhen()) return false;
  }
  // Cleared before resuming, because the next co_await in the body stores its own wait here.
  p.resumeWhen = nullptr;
  p.phase = RoutinePhase::Frame;
  handle.resume();
  return handle.done();
}

// Every timed wait lasts at least until the next frame.
WaitCondition Seconds(double seconds) {
  const double until = Time::time + seconds;
  const int64_t frame = Time::frameCount;
  // The 1e-9 absorbs rounding in the summed frame times, which could otherwise cost one more
  // frame.
  return {[until, frame] { return Time::frameCount > frame && Time::time >= until - 1e-9; }};
}

WaitCondition UnscaledSeconds(double seconds) {
  const double until = Time::unscaledTime + seconds;
  const int64_t frame = Time::frameCount;
  return {[until, frame] { return Time::frameCount > frame && Time::unscaledTime >= until - 1e-9; }};
}

WaitCondition RealSeconds(double seconds) {
  const double until = Time::realtimeSinceStartup + seconds;
  const int64_t frame = Time::frameCount;
  return {[until, frame] { return Time::frameCount > frame && Time::realtimeSinceStartup >= until - 1e-9; }};
}

WaitCondition NextFrame() {
  const int64_t frame = Time::frameCount;
  return {[frame] { return Time::frameCount > frame; }};
}

WaitCondition EndOfFrame() {
  // With no condition, the matching phase alone resumes the routine.
  return {nullptr, RoutinePhase::EndOfFrame};
}

WaitCondition NextFixedStep() {
  return {nullptr, RoutinePhase::FixedStep};
}

WaitCondition Until(std::function<bool()> condition) {
  return {std::move(condition)};
}

}  // namespace engine
