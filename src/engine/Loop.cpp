/*
 * Runs the frame: Step moves the clock on, wakes new components, calls the live ones pass by pass
 * and resumes routines in between. A component goes from pending_ to live_, by way of joining_
 * when it wakes during a pass, and live_ stays sorted by execution order, then by registration.
 * Code called from a pass may itself create, destroy or stop things, so a leaving component leaves
 * a null and a stopped routine is only marked until a later clean-up.
 */
#include "engine/Loop.h"

#include <algorithm>
#include <exception>

#include <QCoreApplication>
#include <QQuickItem>

#include "engine/FrameAnimationDriver.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

Loop::Loop() : animationDriver_(std::make_unique<FrameAnimationDriver>()) {
  current_ = this;
}

Loop::~Loop() {
  // A coroutine handle does not own its frame, so the frames still held are freed by hand.
  for (auto& r : routines_) {
    if (r->handle) r->handle.destroy();
  }
  routines_.clear();
  for (Component* c : live_)
    c->registered_ = false;
  for (Component* c : pending_)
    c->registered_ = false;
  // A loop made later may have taken over current_; leave that one in place.
  if (current_ == this) current_ = nullptr;
}

void Loop::InstallAnimationDriver() {
  animationDriver_->Install();
}

void Loop::Guard(Component* c, const char* step, const std::function<void()>& f) {
  try {
    f();
  } catch (const std::exception& e) {
    Log::Error(QStringLiteral("%1.%2 failed: %3")
                   .arg(QString::fromUtf8(c->metaObject()->className()), QString::fromUtf8(step),
                        QString::fromUtf8(e.what())));
  } catch (...) {
    Log::Error(
        QStringLiteral("%1.%2 failed").arg(QString::fromUtf8(c->metaObject()->className()), QString::fromUtf8(step)));
  }
}

void Loop::Register(Component* component) {
  component->registrationIndex_ = nextRegistration_++;
  pending_.push_back(component);
}

void Loop::Unregister(Component* component) {
  StopAllRoutines(component);
  std::erase(pending_, component);
  std::erase(joining_, component);
  // ForEachLive walks live_ by index, so erasing here would shift the rest and make the pass skip
  // a component.
  if (iterating_ > 0) {
    std::replace(live_.begin(), live_.end(), component, static_cast<Component*>(nullptr));
  } else {
    std::erase(live_, component);
  }
}

// Ties go by registration: with orders 0, 0, 10 in the list, a newcomer of order 0 registered last
// lands at index 2.
void Loop::InsertLive(Component* c) {
  const auto position = std::upper_bound(live_.begin(), live_.end(), c, [](const Component* a, const Component* b) {
    if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
    return a->registrationIndex_ < b->registrationIndex_;
  });
  live_.insert(position, c);
}

void Loop::CompactLive() {
  std::erase(live_, nullptr);
  for (Component* c : joining_)
    InsertLive(c);
  joining_.clear();
}

void Loop::Awake(Component* c) {
  c->awake_ = true;
  if (iterating_ > 0) {
    joining_.push_back(c);
  } else {
    InsertLive(c);
  }
  Guard(c, "Awake", [c] { c->Awake(); });
  // enabled_ is read after Awake has run, so a component that is off by then gets no OnEnable
  // here.
  if (c->enabled_ && !c->destroyed_) Guard(c, "OnEnable", [c] { c->OnEnable(); });
}

void Loop::FlushPending() {
  // Creation may register further components (a manager copying a template); keep going until settled.
  for (int guard = 0; guard < 64 && !pending_.empty(); ++guard) {
    std::vector<Component*> ready;
    std::vector<Component*> waiting;
    for (Component* c : pending_) {
      if (!isActive_ || isActive_(c)) {
        ready.push_back(c);
      } else {
        waiting.push_back(c);
      }
    }
    // What is left belongs to inactive scenes and stays in pending_ for a later call.
    if (ready.empty()) return;
    // Replaced before anything wakes, so components registered from an Awake land in the new list
    // and get their turn in the next round.
    pending_ = std::move(waiting);
    std::stable_sort(ready.begin(), ready.end(), [](const Component* a, const Component* b) {
      if (a->ExecutionOrder() != b->ExecutionOrder()) return a->ExecutionOrder() < b->ExecutionOrder();
      return a->registrationIndex_ < b->registrationIndex_;
    });
    // Waking one component may delete another in the batch; the QPointer then reads null and it is
    // skipped.
    std::vector<QPointer<Component>> guarded(ready.begin(), ready.end());
    for (auto& c : guarded) {
      if (c && !c->destroyed_) Awake(c);
    }
  }
}

void Loop::NotifyEnabledChanged(Component* c) {
  if (c->destroyed_) return;
  if (c->enabled_) {
    Guard(c, "OnEnable", [c] { c->OnEnable(); });
  } else {
    // Stopped before OnDisable, so the mark does not touch a routine that OnDisable itself starts.
    StopAllRoutines(c);
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
  }
}

template <typename F>
void Loop::ForEachLive(F&& f) {
  // Components leaving mid-pass leave a null behind; those joining wait for the pass to end.
  ++iterating_;
  const size_t count = live_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = live_[i];
    if (c && c->awake_ && !c->destroyed_) f(c);
  }
  // Passes can nest; only the outermost one may compact, since the outer ones still hold indices
  // into live_.
  if (--iterating_ == 0) CompactLive();
}

void Loop::Step(double dtSeconds) {
  stepping_ = true;
  QCoreApplication::processEvents();
  Input::BeginFrame();
  {
    std::deque<std::function<void()>> work;
    {
      // The queue is swapped out under the lock and run without it: work that calls Post would
      // otherwise lock the same mutex twice. What it posts runs in the next step.
      std::lock_guard lock(postMutex_);
      work.swap(posted_);
    }
    for (auto& w : work) {
      try {
        w();
      } catch (const std::exception& e) {
        Log::Error(QStringLiteral("Posted work failed: %1").arg(QString::fromUtf8(e.what())));
      }
    }
  }

  // A step of 0.016 at time scale 0.5 gives 0.008, and 0 while paused; the unscaled and real
  // clocks take the full 0.016 either way.
  const double scaled = paused_ ? 0.0 : dtSeconds * Time::timeScale;
  Time::unscaledDeltaTime = dtSeconds;
  Time::unscaledTime += dtSeconds;
  Time::realtimeSinceStartup += dtSeconds;
  Time::deltaTime = scaled;
  Time::time += scaled;
  ++Time::frameCount;

  if (frameStartHook_) frameStartHook_();
  FlushPending();
  ForEachLive([this](Component* c) {
    if (c->enabled_ && !c->started_) {
      // Set before the call, so a Start that throws is not tried again and the component still
      // gets its updates.
      c->started_ = true;
      Guard(c, "Start", [c] { c->Start(); });
    }
  });

  // With a fixed step of 0.02, a scaled frame of 0.05 runs two fixed steps and carries 0.01 over
  // to the next frame.
  fixedAccumulator_ += scaled;
  for (int n = 0; fixedAccumulator_ >= Time::fixedDeltaTime && n < 10; ++n) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    ForEachLive([this](Component* c) {
      if (c->enabled_ && c->started_) Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); });
    });
    RunRoutines(RoutinePhase::FixedStep);
  }
  // After a frame of 0.5, ten steps use up 0.2 and the remaining 0.3 is discarded, so one long
  // frame does not burden the following ones.
  if (fixedAccumulator_ > Time::fixedDeltaTime) fixedAccumulator_ = 0;  // far behind: drop the rest

  ForEachLive([this](Component* c) {
    if (c->enabled_ && c->started_) Guard(c, "Update", [c] { c->Update(); });
  });
  RunRoutines(RoutinePhase::Frame);
  ForEachLive([this](Component* c) {
    if (c->enabled_ && c->started_) Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
  });

  // Takes scaled time, so the driver gets 0 while paused or at time scale 0.
  animationDriver_->AdvanceBy(scaled);
  RunRoutines(RoutinePhase::EndOfFrame);
  DestroyPending();
  stepping_ = false;
}

void Loop::SetApplicationPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  // There is no enabled_ check, so disabled components are told as well.
  ForEachLive(
      [this, paused](Component* c) { Guard(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); }); });
}

void Loop::Quit() {
  ForEachLive([this](Component* c) { Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); }); });
}

void Loop::Post(std::function<void()> work) {
  std::lock_guard lock(postMutex_);
  posted_.push_back(std::move(work));
}

void Loop::Destroy(QObject* object) {
  if (!object) return;
  toDestroy_.emplace_back(object);
}

void Loop::DestroyPending() {
  // OnDisable and OnDestroy may queue more objects, which the next round takes; after 16 rounds
  // the rest waits for the next step.
  for (int guard = 0; guard < 16 && !toDestroy_.empty(); ++guard) {
    std::vector<QPointer<QObject>> batch;
    batch.swap(toDestroy_);
    for (auto& object : batch) {
      if (!object) continue;
      QList<Component*> components = object->findChildren<Component*>();
      if (auto* self = qobject_cast<Component*>(object.data())) components.prepend(self);
      for (Component* c : components) {
        if (c->destroyed_) continue;
        // Set before the callbacks: from here on passes skip the component, StartRoutine refuses
        // it, and a second entry for the same object does not repeat the callbacks.
        c->destroyed_ = true;
        StopAllRoutines(c);
        // A component that never woke gets neither OnDisable nor OnDestroy.
        if (c->awake_) {
          if (c->enabled_) Guard(c, "OnDisable", [c] { c->OnDisable(); });
          Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
        }
      }
      for (Component* c : components)
        Unregister(c);
    }
    for (auto& object : batch) {
      // Deleting a parent also clears the QPointers of its children in this batch, so nothing is
      // deleted twice.
      if (object) delete object.data();
    }
  }
}

RoutineId Loop::StartRoutine(Component* owner, Routine routine) {
  if (!routine.Valid() || owner->destroyed_) return {};
  auto running = std::make_unique<RunningRoutine>();
  running->handle = routine.Release();
  running->owner = owner;
  running->id = nextRoutineId_++;
  RunningRoutine* raw = running.get();
  // Listed before it first runs, so a StopAllRoutines from its first segment finds it. The raw
  // pointer stays good if the vector grows, because the entries are held by unique_ptr.
  routines_.push_back(std::move(running));
  const RoutineId id{raw->id};
  // The first segment runs at once.
  raw->running = true;
  raw->handle.resume();
  raw->running = false;
  return id;
}

void Loop::StopRoutine(Component* owner, RoutineId id) {
  for (auto& r : routines_) {
    // Only marked, since the routine may be the one making this call and a running coroutine must
    // not be destroyed.
    if (r->owner == owner && r->id == id.value) r->stopped = true;
  }
}

void Loop::StopAllRoutines(Component* owner) {
  for (auto& r : routines_) {
    if (r->owner == owner) r->stopped = true;
  }
}

void Loop::RunRoutines(RoutinePhase phase) {
  // Routines started during this pass wait for the next one.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count && i < routines_.size(); ++i) {
    RunningRoutine* r = routines_[i].get();
    // The stopped test has to come before owner is read: Unregister stops the routines of a
    // component that leaves, and its pointer may dangle afterwards.
    if (r->stopped || !r->handle || r->handle.done()) continue;
    if (r->owner && !r->owner->enabled_) continue;
    r->running = true;
    Routine::Advance(r->handle, phase);
    r->running = false;
  }
  std::erase_if(routines_, [](const std::unique_ptr<RunningRoutine>& r) {
    // Still on the call stack; its frame is freed by a later pass.
    if (r->running) return false;
    if (r->stopped || !r->handle || r->handle.done()) {
      if (r->handle) r->handle.destroy();
      return true;
    }
    return false;
  });
}

void Destroy(QObject* object) {
  if (Loop* loop = Loop::Current()) {
    loop->Destroy(object);
  } else {
    delete object;
  }
}

}  // namespace engine
