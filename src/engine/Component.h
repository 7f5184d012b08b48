#pragma once

#include <cstdint>

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>

#include "engine/Routine.h"

namespace engine {

class Loop;

// Identifies a started routine so that its owner can stop it.
struct RoutineId {
  uint64_t value = 0;
  explicit operator bool() const { return value != 0; }
};

// A piece of game behaviour placed in a scene or a template. Declared in QML (or made in C++), it is
// stepped by the loop: creation once when its scene becomes active, enable and disable as `enabled`
// changes, a first-frame step before its first frame, per-frame and late steps, pause and quit.
// An exception in any step is logged and the game goes on.
class Component : public QObject, public QQmlParserStatus {
  Q_OBJECT
  Q_INTERFACES(QQmlParserStatus)
  Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled NOTIFY enabledChanged)
  // Lower runs earlier in every step; the scene registry runs first of all.
  Q_PROPERTY(int executionOrder READ ExecutionOrder WRITE SetExecutionOrder)

 public:
  explicit Component(QObject* parent = nullptr);
  ~Component() override;

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int ExecutionOrder() const { return executionOrder_; }
  void SetExecutionOrder(int order) { executionOrder_ = order; }
  bool IsAwake() const { return awake_; }

  // Routines: started routines run their first segment at once and end with their owner.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // The scene object this component sits on: its nearest visual ancestor, else its parent.
  QObject* Owner() const;
  // Calls the invokable method `name` on every component of the same owner that has one.
  void SendMessage(const char* name);

  // Makes this component known to the loop; QML does it on completion, C++ callers once built.
  void Register();

  void classBegin() override {}
  void componentComplete() override { Register(); }

 signals:
  void enabledChanged();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool paused) { (void)paused; }
  virtual void OnApplicationQuit() {}

 private:
  friend class Loop;
  bool enabled_ = true;
  bool registered_ = false;
  bool awake_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  int executionOrder_ = 0;
  uint64_t registrationIndex_ = 0;
};

}  // namespace engine
