#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include <QObject>
#include <QPointer>

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

class FrameAnimationDriver;

// The one clock of the game. `Step(dt)` runs, in order: input edges, the main-thread queue, creation
// and enable of new components, first-frame steps, fixed steps, per-frame steps, routines, late steps,
// QML animations, end-of-frame routines and deferred destruction. The game steps it from the display;
// tests and the drive tool step it by hand.
class Loop : public QObject {
  Q_OBJECT

 public:
  Loop();
  ~Loop() override;
  static Loop* Current() { return current_; }

  void Step(double dtSeconds);
  // Pause and resume reach every live component, in step order; quit likewise.
  void SetApplicationPaused(bool paused);
  bool IsApplicationPaused() const { return paused_; }
  void Quit();

  // Work posted from any thread, run on the main thread at the next step in posting order.
  void Post(std::function<void()> work);

  // Deferred destruction: the object and its components are destroyed at the end of the step.
  void Destroy(QObject* object);
  // Creation and enable of components registered since the last step, where their scene is active.
  void FlushPending();

  // A predicate deciding whether a component's scene is active; without one, every scene is.
  void SetActivePredicate(std::function<bool(const Component*)> isActive) { isActive_ = std::move(isActive); }

  // Used by Component.
  void Register(Component* component);
  void Unregister(Component* component);
  void NotifyEnabledChanged(Component* component);
  RoutineId StartRoutine(Component* owner, Routine routine);
  void StopRoutine(Component* owner, RoutineId id);
  void StopAllRoutines(Component* owner);

  // Work run each step right after input, before new components wake (scene loads advance there).
  void SetFrameStartHook(std::function<void()> hook) { frameStartHook_ = std::move(hook); }

  FrameAnimationDriver* AnimationDriver() const { return animationDriver_.get(); }
  // Installs the animation driver so that QML animations follow this loop's clock.
  void InstallAnimationDriver();

 private:
  struct RunningRoutine {
    Routine::Handle handle;
    Component* owner = nullptr;
    uint64_t id = 0;
    bool stopped = false;
    bool running = false;
  };

  template <typename F>
  void ForEachLive(F&& f);
  void Guard(Component* c, const char* step, const std::function<void()>& f);
  void RunRoutines(RoutinePhase phase);
  void DestroyPending();
  void Awake(Component* c);
  void InsertLive(Component* c);
  void CompactLive();

  static inline Loop* current_ = nullptr;
  std::vector<Component*> live_;     // awake components in step order; null where one left mid-step
  std::vector<Component*> joining_;  // woke during a step; they join the order after it
  int iterating_ = 0;
  std::vector<Component*> pending_;  // registered, not yet awake
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
  std::vector<QPointer<QObject>> toDestroy_;
  std::deque<std::function<void()>> posted_;
  std::function<bool(const Component*)> isActive_;
  std::function<void()> frameStartHook_;
  std::unique_ptr<FrameAnimationDriver> animationDriver_;
  uint64_t nextRoutineId_ = 1;
  uint64_t nextRegistration_ = 1;
  double fixedAccumulator_ = 0;
  bool paused_ = false;
  bool stepping_ = false;
  std::mutex postMutex_;
};

// Destroys a scene object at the end of the current step (its components get disable and destroy).
void Destroy(QObject* object);

}  // namespace engine
