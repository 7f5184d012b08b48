/*
 * Keeps one estimate of network time for the whole process, shared by every NetworkTime component
 * through the state behind S(). Query asks the configured sources one after another until one
 * answers, stores that time and sets the state; Update then adds real elapsed time to it. SetState
 * tells the components by signal and the registered subscribers by call. Awake starts the first
 * pass and a resume starts a chain of retries, while the Querying state keeps passes from
 * overlapping.
 */
#include "platform/time/NetworkTime.h"

#include <algorithm>
#include <cmath>

#include "core/storage/KelmoApplication.h"
#include "core/storage/KelmoPlayerPrefs.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/net/HttpDate.h"
#include "platform/net/HttpExchange.h"
#include "platform/net/NtpExchange.h"
#include "platform/time/TimeDrift.h"

namespace platform {

namespace {

// What the process keeps of the clock, whichever scene is loaded.
struct ProcessState {
  // Position in timeServerList of the source to ask next; a copy is kept in the player
  // preferences.
  int timeServerListQueryStartIndex = 0;
  std::vector<TimeSource> timeServerList;
  core::DateTime lastNetworkTime = core::DateTime::MinValue();
  // Real time since startup at the last answer; 0 means there has been none.
  double lastTimeDotTime = 0;
  core::TimeSpan networkTimeDiff;
  double timeDotTimeDiff = 0;
  // Once set it stays set until ResetProcessState.
  bool timeDiscrepancyDetected = false;
  double offsetSec = 0;
  int64_t offsetFrame = -1;  // the frame whose time offsetSec has taken, so two scenes add it once
  NetworkTimeQueryState state = NetworkTimeQueryState::InitialState;
  // Counts the tries of the current pass; it is not a position in timeServerList.
  int queryingServerIndex = 0;
  // The interface pointer cannot tell that its object died, so the guarded object beside it is
  // checked before each call.
  struct Subscriber {
    INetworkTimeSubscriber* subscriber;
    QPointer<QObject> object;
  };
  std::vector<Subscriber> subscriberList;
  std::vector<QPointer<NetworkTime>> instances;
};

ProcessState& S() {
  static ProcessState state;
  return state;
}

// The offset counts from the stored time, so both must change together; an old offset would push
// the new time ahead.
void SetLastNetworkTime(core::DateTime t) {
  S().lastNetworkTime = t;
  S().offsetSec = 0;
}

int SourceCount() {
  return static_cast<int>(S().timeServerList.size());
}

QString SourceName(int index) {
  if (SourceCount() == 0) return QStringLiteral("<none>");
  const int n = SourceCount();
  // Wraps in both directions: with 3 sources, index 4 gives 1, and -1 gives (-1 + 3) % 3 = 2.
  return S().timeServerList[static_cast<size_t>(((index % n) + n) % n)].endpoint;
}

QString ObjectName(INetworkTimeSubscriber* sub) {
  QObject* o = sub ? sub->SubscriberObject() : nullptr;
  return o ? o->objectName() : QString();
}

}  // namespace

// One request's outcome, handed from the request routine to the pass.
struct NetworkTime::Attempt {
  std::optional<core::DateTime> time;
  QString error;
};

NetworkTime::~NetworkTime() {
  auto& list = S().instances;
  // The guarded entry still compares equal here, because QObject clears its guards only in its own
  // destructor, which runs later.
  list.erase(std::remove(list.begin(), list.end(), QPointer<NetworkTime>(this)), list.end());
}

core::DateTime NetworkTime::BaseDateTime() {
  return *core::DateTime::FromCivil(1900, 1, 1);
}

void NetworkTime::SetTimeServerList(std::vector<TimeSource> sources) {
  S().timeServerList = std::move(sources);
}

const std::vector<TimeSource>& NetworkTime::TimeServerList() {
  return S().timeServerList;
}

// Keeps the sources and the live components, since a component adds itself only once, in Awake.
// Subscribers, the clock and its state are dropped without notice to anyone, and the stored start
// index is untouched.
void NetworkTime::ResetProcessState() {
  ProcessState& s = S();
  std::vector<TimeSource> sources = std::move(s.timeServerList);
  std::vector<QPointer<NetworkTime>> instances = std::move(s.instances);
  s = ProcessState{};
  s.timeServerList = std::move(sources);
  s.instances = std::move(instances);
}

core::DateTime NetworkTime::EstimatedNetworkTime() const {
  // A new pass sets Querying, so the estimate falls back to the minimum until that pass succeeds,
  // even if an earlier answer is known.
  if (S().state != QueryState::NoError) return core::DateTime::MinValue();
  const auto offsetTicks = static_cast<int64_t>(std::llround(S().offsetSec * core::TimeSpan::kTicksPerSecond));
  return S().lastNetworkTime + core::TimeSpan{offsetTicks};
}

QString NetworkTime::EstimatedNetworkTimeText() const {
  return ToString(EstimatedNetworkTime());
}

NetworkTime::QueryState NetworkTime::State() const {
  return S().state;
}

// Callers store the new time or server index first, because the listeners read them while being
// told.
void NetworkTime::SetState(QueryState state) {
  S().state = state;
  NotifyInstances();
  Publish();
}

void NetworkTime::NotifyInstances() {
  // Works on a copy, as a slot may create or destroy a NetworkTime and so change the list.
  const std::vector<QPointer<NetworkTime>> instances = S().instances;
  for (const QPointer<NetworkTime>& i : instances)
    if (i) emit i->stateChanged();
}

void NetworkTime::Publish() {
  auto& list = S().subscriberList;
  std::erase_if(list, [](const ProcessState::Subscriber& s) { return s.object.isNull(); });
  // A subscriber may register or leave while being told; the ones present now are told.
  const std::vector<ProcessState::Subscriber> now = list;
  for (const ProcessState::Subscriber& s : now) {
    // Checked again because an earlier subscriber in this round may have destroyed this one. One
    // that unregistered meanwhile, but still lives, is told once more.
    if (s.object) s.subscriber->OnNetworkTimeStateChange(S().state);
  }
}

QString NetworkTime::QueryStateMessageLocalized() const {
  PlatformInterface* table = PlatformInterface::Instance;
  if (!table || !table->text) return QStringLiteral("...");
  return table->text->GetNetworkTimeQueryProgressText(S().queryingServerIndex + 1, SourceCount());
}

// The current state is not sent on registration; the subscriber hears of the next change.
// Registering twice makes two entries, and each is told.
void NetworkTime::Register(INetworkTimeSubscriber* subscriber) {
  if (!subscriber) return;
  S().subscriberList.push_back({subscriber, subscriber->SubscriberObject()});
  PlatformInterface::LogLine(QStringLiteral("Registering ") + ObjectName(subscriber) +
                             QStringLiteral(" to NetworkTime event subscription..."));
  PlatformInterface::LogFormat(QStringLiteral("{0} subscriber(s)."),
                               {static_cast<qulonglong>(S().subscriberList.size())});
}

// Removes one entry, the first match. The subscriber must still be alive, since its object's name
// is read for the log.
void NetworkTime::Unregister(INetworkTimeSubscriber* subscriber) {
  auto& list = S().subscriberList;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& s) { return s.subscriber == subscriber; });
  if (it != list.end()) list.erase(it);
  PlatformInterface::LogLine(QStringLiteral("Unregistering ") + ObjectName(subscriber) +
                             QStringLiteral(" to NetworkTime event subscription..."));
  PlatformInterface::LogFormat(QStringLiteral("{0} subscriber(s)."), {static_cast<qulonglong>(list.size())});
}

// May include subscribers whose object is already gone; they are dropped at the next Publish.
std::vector<INetworkTimeSubscriber*> NetworkTime::SubscriberList() const {
  std::vector<INetworkTimeSubscriber*> list;
  for (const auto& s : S().subscriberList)
    list.push_back(s.subscriber);
  return list;
}

void NetworkTime::StartQuery(bool willRetry) {
  StartRoutine(Query(willRetry));
}

// The stored value must be cleared too, because Query reads the index back from the preferences at
// each start.
void NetworkTime::ResetTimeServerListQueryStartIndex() {
  S().timeServerListQueryStartIndex = 0;
  core::KelmoPlayerPrefs::SetInt(QString::fromLatin1(TimeServerListQueryStartIndexKey), 0);
  core::KelmoPlayerPrefs::Save();
}

// Runs one pass over the sources, with at most one try for each. willRetry only picks the state
// left after a full failure, by which a caller announces that it will try again.
engine::Routine NetworkTime::Query(bool willRetry) {
  ProcessState& s = S();
  // Returns before the pass guard below exists, so leaving here does not disturb the pass that is
  // running.
  if (s.state == QueryState::Querying) {
    PlatformInterface::LogLine(QStringLiteral("Another query is in progress. This Query() call will be aborted."));
    co_return;
  }
  if (core::KelmoApplication::IsRealSwitchDevice()) {
    engine::Log::Warning(QStringLiteral("NetworkTime.Query() will be skipped on Switch devices."));
    co_return;
  }
  s.timeServerListQueryStartIndex =
      core::KelmoPlayerPrefs::GetInt(QString::fromLatin1(TimeServerListQueryStartIndexKey), 0);
  PlatformInterface::LogFormat(QStringLiteral("ntpServerListQueryStartIndex = {0} [{1}]"),
                               {s.timeServerListQueryStartIndex, SourceName(s.timeServerListQueryStartIndex)});

  // A pass cut short because its scene went away leaves no pass running behind it.
  struct PassEnd {
    bool finished = false;
    // Runs also when the routine is destroyed while it waits. Without it the state would stay
    // Querying and every later Query would return at once. Only the signal goes out here;
    // subscribers are not called.
    ~PassEnd() {
      if (finished || S().state != QueryState::Querying) return;
      S().state = QueryState::Error;
      NotifyInstances();
    }
  } passEnd;

  for (s.queryingServerIndex = 0; s.queryingServerIndex < SourceCount(); ++s.queryingServerIndex) {
    // Set again for each source, so listeners are told at every step and can refresh the progress
    // text.
    SetState(QueryState::Querying);
    auto attempt = std::make_shared<Attempt>();
    co_await GetNetworkTimeAsync(attempt);
    if (attempt->time) {
      const core::DateTime t = *attempt->time;
      const double now = engine::Time::realtimeSinceStartup;
      // Needs two answers with no failed try between them, since a failure resets lastNetworkTime.
      // If answers 61 s apart arrive 60 s apart in real time, TimeDrift compares 61 with 60.
      if (s.lastTimeDotTime != 0 && s.lastNetworkTime != core::DateTime::MinValue()) {
        s.networkTimeDiff = t - s.lastNetworkTime;
        s.timeDotTimeDiff = now - s.lastTimeDotTime;
        const TimeDrift drift = TimeDrift::Compare(s.networkTimeDiff, s.timeDotTimeDiff);
        if (drift.corrupted) {
          engine::Log::Error(QStringLiteral("Network time corrupted."));
        } else {
          PlatformInterface::LogLine(
              QStringLiteral("Time discrepancy between Time.time and network time: %1 seconds (ratio=%2%)")
                  .arg(drift.discrepancySec, 0, 'f', 3)
                  .arg(drift.ratio * 100, 0, 'f', 1));
          if (drift.suspicious) s.timeDiscrepancyDetected = true;
        }
      }
      // Stored before the state becomes NoError, so a listener that asks for the estimate gets the
      // new time.
      SetLastNetworkTime(t);
      s.lastTimeDotTime = now;
      // Set before the listeners are told: if one of them starts another pass, the state is
      // Querying again, and this pass's guard must not turn that into an error.
      passEnd.finished = true;
      SetState(QueryState::NoError);
      co_return;
    }
    // Forgets the older time as well, so the next answer has nothing to be compared with and only
    // starts a new baseline.
    SetLastNetworkTime(core::DateTime::MinValue());
    engine::Log::Warning(attempt->error);
  }
  // Reached when every source failed, or at once when the list is empty.
  passEnd.finished = true;
  SetState(willRetry ? QueryState::ErrorButWillRetry : QueryState::Error);
  engine::Log::Warning(QStringLiteral("All time servers could not provide network time!"));
}

// Asks the source at the start index and moves that index on failure, which is how the loop in
// Query reaches the next source. The list must not be empty, as its size is a divisor here;
// Query's loop ensures that.
engine::Routine NetworkTime::GetNetworkTimeAsync(std::shared_ptr<Attempt> attempt) {
  ProcessState& s = S();
  const int sequence = ++requestSequence_;
  const int n = SourceCount();
  const int index = ((s.timeServerListQueryStartIndex % n) + n) % n;
  // Copied, so replacing the list during the wait does not affect this request.
  const TimeSource source = s.timeServerList[static_cast<size_t>(index)];
  PlatformInterface::LogFormat(QStringLiteral("GetNetworkTimeAsync() called. Querying from '{0}'... (Req seq = {1})"),
                               {source.endpoint, sequence});
  auto inner = std::make_shared<Attempt>();
  if (source.kind == TimeSource::Kind::Web) {
    co_await GetNetworkTimeHttpsServerAsync(source, inner);
  } else {
    co_await GetNetworkTimeNtpServerAsync(source, inner);
  }
  if (inner->time) {
    PlatformInterface::LogFormat(QStringLiteral("Network time '{0}' queried from '{1}' successfully. (Req seq = {2})"),
                                 {ToString(*inner->time), source.endpoint, sequence});
    attempt->time = inner->time;
  } else {
    // With 3 sources and a start of 2 a failing pass asks 2, 0, 1 and ends at 2 again. Success
    // leaves the index alone, so the next pass begins with the source that last answered.
    s.timeServerListQueryStartIndex = (index + 1) % n;
    engine::Log::Warning(inner->error);
    attempt->error = QStringLiteral("Time server '%1' unavailable or time query failed. (Req seq = %2)")
                         .arg(source.endpoint)
                         .arg(sequence);
  }
  // Saved after every try, so the choice survives a restart even if the pass is cut short.
  core::KelmoPlayerPrefs::SetInt(QString::fromLatin1(TimeServerListQueryStartIndexKey),
                                 s.timeServerListQueryStartIndex);
  core::KelmoPlayerPrefs::Save();
}

// Leaves either a time or an error in the attempt, which is what GetNetworkTimeAsync branches on.
engine::Routine NetworkTime::GetNetworkTimeNtpServerAsync(TimeSource source, std::shared_ptr<Attempt> attempt) {
  PlatformInterface::LogFormat(QStringLiteral("[NTP] Querying network time from {0}..."), {source.endpoint});
  auto exchange = NtpExchange::Ask(source.endpoint, source.ntpPort, kNtpReplyTimeoutSec);
  co_await exchange->Finished();
  if (exchange->Succeeded()) {
    attempt->time = exchange->Time();
  } else {
    attempt->error = QStringLiteral("[NTP] %1").arg(exchange->ErrorText());
  }
}

// Reads the clock from the Date header of an ordinary web response, so the body is not needed and
// the answer is exact only to the second.
engine::Routine NetworkTime::GetNetworkTimeHttpsServerAsync(TimeSource source, std::shared_ptr<Attempt> attempt) {
  PlatformInterface::LogFormat(QStringLiteral("[HTTPS] Querying network time from {0}..."), {source.endpoint});
  HttpRequest request;
  request.url = QUrl(source.endpoint);
  request.timeoutSec = kWebTimeoutSec;
  request.headersOnly = true;
  PlatformInterface::LogLine(QStringLiteral("[HTTPS] Before GetAsync..."));
  auto exchange = HttpExchange::Send(std::move(request));
  co_await exchange->Finished();
  PlatformInterface::LogLine(QStringLiteral("[HTTPS] After GetAsync..."));
  const int64_t code = exchange->ResponseCode();
  // Only 200 to 299 counts; a 404 is refused even if it carries a Date header.
  if (exchange->Result() == HttpResult::ConnectionError || code < 200 || code > 299) {
    // Code 0 means that no HTTP response came, so there is no reason phrase and the exchange's own
    // error text is used.
    const QString reason = exchange->ResponseCode() != 0 ? exchange->ReasonPhrase() : exchange->ErrorText();
    attempt->error =
        QStringLiteral("Invalid response from ") + source.endpoint + QStringLiteral(" ... Result: ") + reason;
    co_return;
  }
  const std::optional<core::DateTime> date =
      exchange->HasHeader("Date") ? ParseHttpDate(exchange->Header("Date").toStdString()) : std::nullopt;
  // Covers a missing header as well as one that does not parse.
  if (!date) {
    attempt->error = QStringLiteral("No Date available on header from ") + source.endpoint + QStringLiteral("...");
    co_return;
  }
  attempt->time = *date;
}

void NetworkTime::Awake() {
  // Listed before the query starts, so this component's signal also fires for the first state
  // change.
  S().instances.push_back(this);
  StartRoutine(Query(false));
}

void NetworkTime::Update() {
  ProcessState& s = S();
  // The offset belongs to the process: with two components loaded, a 20 ms frame must add 20 ms
  // and not 40.
  if (s.offsetFrame == engine::Time::frameCount) return;
  s.offsetFrame = engine::Time::frameCount;
  // Unscaled time keeps the clock right while the game is slowed or stopped by its time scale.
  s.offsetSec += engine::Time::unscaledDeltaTime;
}

void NetworkTime::OnApplicationPause(bool paused) {
  if (paused) return;
  // This state is left between the tries of a retry chain, so a second resume does not start
  // another chain beside it.
  if (S().state == QueryState::ErrorButWillRetry) return;
  if (core::KelmoApplication::IsRealSwitchDevice()) {
    engine::Log::Warning(QStringLiteral("NetworkTime query on resume will be skipped on Switch devices."));
    return;
  }
  StartRoutine(RetryAfterResume());
}

// Makes up to kResumeAttempts passes with a fixed real-time pause after each failure.
engine::Routine NetworkTime::RetryAfterResume() {
  for (int i = 0; i < kResumeAttempts; ++i) {
    // Every pass but the last announces a retry, so a chain that fails throughout ends in Error
    // and the next resume can start a new one.
    co_await Query(i != kResumeAttempts - 1);
    // Querying here means that another pass was already running and Query returned at once; the
    // chain leaves the work to it.
    if (S().state == QueryState::NoError || S().state == QueryState::Querying) co_return;
    co_await engine::RealSeconds(kResumeRetryIntervalSec);
  }
}

core::DateTime NetworkTime::ParseExactUtc(const QString& dateString) {
  return core::ParseNetworkTimeUtc(dateString.toStdString());
}

QString NetworkTime::ToString(core::DateTime utc) {
  return QString::fromStdString(core::ToNetworkTimeText(utc));
}

// Uses the low 32 bits only and reverses their bytes: 0x11223344 becomes 0x44332211, and the upper
// half of x is dropped.
uint32_t NetworkTime::SwapEndianness(uint64_t x) {
  const auto v = static_cast<uint32_t>(x);
  return ((v & 0x000000ffu) << 24) | ((v & 0x0000ff00u) << 8) | ((v & 0x00ff0000u) >> 8) | ((v & 0xff000000u) >> 24);
}

// The raw stored answer without the time elapsed since, and unlike EstimatedNetworkTime not tied
// to the state.
core::DateTime NetworkTime::LastNetworkTime() const {
  return S().lastNetworkTime;
}
double NetworkTime::LastTimeDotTime() const {
  return S().lastTimeDotTime;
}
core::TimeSpan NetworkTime::NetworkTimeDiff() const {
  return S().networkTimeDiff;
}
double NetworkTime::TimeDotTimeDiff() const {
  return S().timeDotTimeDiff;
}
bool NetworkTime::TimeDiscrepancyDetected() const {
  return S().timeDiscrepancyDetected;
}
int NetworkTime::QueryingServerIndex() const {
  return S().queryingServerIndex;
}
int NetworkTime::TimeServerListQueryStartIndex() const {
  return S().timeServerListQueryStartIndex;
}

}  // namespace platform
