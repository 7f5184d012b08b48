#pragma once

#include <cstdint>

#include <QPointer>
#include <QSet>

#include "board/features/IBackgroundTimeCompensator.h"
#include "core/util/DateTime.h"
#include "engine/Component.h"
#include "platform/time/INetworkTimeSubscriber.h"
#include "platform/time/NetworkTime.h"

namespace automation {

// Holds the game in its background state (game time stopped, sound muted) while any component asks
// for it: the board while the application is paused, a video ad while it covers the game. When the
// last one lets go, the span is measured on the trusted network clock and replayed into the board's
// timers; after an application pause the clock's estimate has stood still, so the replay waits for
// the clock's next answer. The time between the last save and this start is replayed the same way.
class BackgroundTimeCompensator : public engine::Component,
                                  public board::IBackgroundTimeCompensator,
                                  public platform::INetworkTimeSubscriber {
  Q_OBJECT
  Q_PROPERTY(platform::NetworkTime* networkTime MEMBER networkTime)

 public:
  using engine::Component::Component;

  // The scene's trusted clock.
  QPointer<platform::NetworkTime> networkTime;

  // --- the background state ---
  void BeginBackgroundState(QObject* backgrounder) override;
  void EndBackgroundState(QObject* backgrounder) override;
  bool InBackground() const { return !backgrounderSet.isEmpty(); }

  // --- time away ---
  void AppendCompensationStartedFrom(core::DateTime beginNetworkTime) override;
  // Seconds on the trusted clock since the span began; 0 (logged) without a valid clock or begin time,
  // or when the clock reads earlier than the begin time.
  double GetBackgroundDuration() const;
  int64_t GetBackgroundDurationUsec() const;
  // Replays the span measured now; logged and skipped without a valid clock.
  void ExecuteBackgroundTimeCompensation();
  // Replays `usec` into the published board; a span below 1 µs is logged and skipped.
  static void ExecuteBackgroundTimeCompensation(int64_t usec);
  bool PendingBackgroundTimeCompensation() const { return pendingBackgroundTimeCompensation; }
  core::DateTime BackgroundBeginNetworkTime() const { return backgroundBeginNetworkTime; }

  // --- the clock's news ---
  // Itself, so that the clock forgets it the moment it is gone.
  QObject* SubscriberObject() const override { return const_cast<BackgroundTimeCompensator*>(this); }
  void OnNetworkTimeStateChange(platform::NetworkTimeQueryState state) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;

  // The trusted clock as the compensator reads it: its state, its estimate and its request counter.
  // Without a clock the state is the initial one.
  virtual platform::NetworkTimeQueryState ClockState() const;
  virtual core::DateTime ClockEstimate() const;
  virtual int ClockRequestSequence() const;

 private:
  void OnBackgrounded();
  void OnForegrounded();
  void ExecuteBackgroundTimeCompensationImmediatelyOrDelayed();
  bool ClockValid() const { return ClockState() == platform::NetworkTimeQueryState::NoError; }

  QSet<QObject*> backgrounderSet;
  // The minimum date means that no begin time is known. It keeps its value after a replay until the
  // next span begins.
  core::DateTime backgroundBeginNetworkTime = core::DateTime::MinValue();
  bool focusLost = false;
  int focusLostNetworkTimeRequestSequence = 0;
  bool onApplicationPauseCalled = false;
  bool pendingBackgroundTimeCompensation = false;
};

}  // namespace automation
