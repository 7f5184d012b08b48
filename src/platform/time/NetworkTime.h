#pragma once

#include <memory>
#include <vector>

#include <QtCore/QPointer>
#include <QtCore/QString>

#include "core/util/DateTime.h"
#include "engine/Component.h"
#include "platform/time/INetworkTime.h"
#include "platform/time/INetworkTimeSubscriber.h"
#include "platform/time/NetworkTimeQueryState.h"
#include "platform/time/TimeSource.h"

namespace platform {

// The game's trusted clock: daily rewards, free tickets, live events and save stamps are measured on
// it, never on the device clock. It asks its time sources in turn, from the one that answered last,
// keeps the last answer and advances it by the real seconds that frames run. All of its state but the
// request counter belongs to the process and outlives scenes; each scene's instance starts one pass
// when it is created, and passes again after the game comes back from the background.
class NetworkTime : public engine::Component, public INetworkTime {
  Q_OBJECT
  // A NetworkTimeQueryState value.
  Q_PROPERTY(int state READ StateValue NOTIFY stateChanged)
  Q_PROPERTY(QString queryStateMessageLocalized READ QueryStateMessageLocalized NOTIFY stateChanged)
  Q_PROPERTY(int queryingServerIndex READ QueryingServerIndex NOTIFY stateChanged)

 public:
  using QueryState = NetworkTimeQueryState;
  using engine::Component::Component;
  using engine::Component::Register;
  ~NetworkTime() override;

  static constexpr const char* TimeServerListQueryStartIndexKey = "timeServerListQueryStartIndex";
  static constexpr double kNtpReplyTimeoutSec = 2.0;
  static constexpr double kWebTimeoutSec = 2.0;
  static constexpr int kResumeAttempts = 10;
  static constexpr double kResumeRetryIntervalSec = 2.0;
  // The NTP epoch, 1900-01-01 00:00:00 UTC.
  static core::DateTime BaseDateTime();

  // The sources, asked in this order; the configuration sets them once at start.
  static void SetTimeServerList(std::vector<TimeSource> sources);
  static const std::vector<TimeSource>& TimeServerList();

  // The clock.
  core::DateTime EstimatedNetworkTime() const override;
  bool EstimatedNetworkTimeInBetween(core::DateTime begin, core::DateTime end) const {
    return INetworkTime::EstimatedNetworkTimeInBetween(this, begin, end);
  }
  Q_INVOKABLE QString EstimatedNetworkTimeText() const;

  // Setting the state, even to the one it has, tells every subscriber.
  QueryState State() const;
  int StateValue() const { return static_cast<int>(State()); }
  void SetState(QueryState state);
  // "Checking today's date (server n of N)" for the popups that wait for the clock.
  QString QueryStateMessageLocalized() const;

  void Register(INetworkTimeSubscriber* subscriber);
  void Unregister(INetworkTimeSubscriber* subscriber);

  // One pass over the sources, starting at the stored index; `willRetry` only chooses the failure state.
  engine::Routine Query(bool willRetry);
  // The same for a button: starts the pass as a routine of this component.
  Q_INVOKABLE void StartQuery(bool willRetry);
  Q_INVOKABLE void ResetTimeServerListQueryStartIndex();

  // "yyyy-MM-ddTHH:mm:ssZ" both ways; the date-time minimum for a text of any other form.
  static core::DateTime ParseExactUtc(const QString& dateString);
  static QString ToString(core::DateTime utc);
  // The low 32 bits with their byte order reversed.
  static uint32_t SwapEndianness(uint64_t x);

  // Read-only views of the process-wide state.
  core::DateTime LastNetworkTime() const;
  double LastTimeDotTime() const;
  core::TimeSpan NetworkTimeDiff() const;
  double TimeDotTimeDiff() const;
  bool TimeDiscrepancyDetected() const;
  int QueryingServerIndex() const;
  int TimeServerListQueryStartIndex() const;
  int RequestSequence() const { return requestSequence_; }
  std::vector<INetworkTimeSubscriber*> SubscriberList() const;

  // Back to the state of a fresh process, as each game session begins.
  static void ResetProcessState();

 signals:
  void stateChanged();

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  struct Attempt;
  engine::Routine GetNetworkTimeAsync(std::shared_ptr<Attempt> attempt);
  engine::Routine GetNetworkTimeNtpServerAsync(TimeSource source, std::shared_ptr<Attempt> attempt);
  engine::Routine GetNetworkTimeHttpsServerAsync(TimeSource source, std::shared_ptr<Attempt> attempt);
  engine::Routine RetryAfterResume();
  void Publish();
  static void NotifyInstances();

  int requestSequence_ = 0;
};

}  // namespace platform
