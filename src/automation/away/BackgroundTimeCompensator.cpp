#include "automation/away/BackgroundTimeCompensator.h"

#include <cmath>

#include "automation/away/TimeAwayReplay.h"
#include "board/hub/KelmoSpawner.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "shell/sound/Sound.h"

namespace automation {

namespace {

using State = platform::NetworkTimeQueryState;

QString NameOf(const QObject* backgrounder) {
  return backgrounder ? backgrounder->objectName() : QStringLiteral("(null)");
}

// Game time and the mix stop together; a scene without its sound service still stops the time.
void StopTimeAndMute() {
  if (shell::Sound* sound = shell::Sound::Instance.Get()) {
    sound->StopTimeAndMuteAudioMixer();
  } else {
    engine::Time::timeScale = 0;
  }
}

void ResumeTimeAndSound() {
  if (shell::Sound* sound = shell::Sound::Instance.Get()) {
    sound->ResumeToNormalTimeAndResumeAudioMixer();
  } else {
    engine::Time::timeScale = 1;
  }
}

}  // namespace

// --- the background state ---

void BackgroundTimeCompensator::BeginBackgroundState(QObject* backgrounder) {
  const bool wasEmpty = backgrounderSet.isEmpty();
  if (backgrounderSet.contains(backgrounder)) {
    engine::Log::Error(QStringLiteral("Duplicated backgrounder added: ") + NameOf(backgrounder));
    return;
  }
  backgrounderSet.insert(backgrounder);
  if (wasEmpty) OnBackgrounded();
}

void BackgroundTimeCompensator::EndBackgroundState(QObject* backgrounder) {
  if (!backgrounderSet.remove(backgrounder)) {
    engine::Log::Error(QStringLiteral("Nonexistent backgrounder cannot be removed: ") + NameOf(backgrounder));
    return;
  }
  if (backgrounderSet.isEmpty()) OnForegrounded();
}

void BackgroundTimeCompensator::OnBackgrounded() {
  onApplicationPauseCalled = false;
  StopTimeAndMute();
  if (!ClockValid()) {
    // A phone without the network pauses like this all the time; only the span goes unreplayed.
    engine::Log::Info(QStringLiteral(
        "First backgrounder added, however, we do not have any network time at this moment. Background time "
        "compensation will not working."));
    return;
  }
  focusLost = true;
  backgroundBeginNetworkTime = ClockEstimate();
  focusLostNetworkTimeRequestSequence = ClockRequestSequence();
}

void BackgroundTimeCompensator::OnForegrounded() {
  ResumeTimeAndSound();
  if (!focusLost) return;
  focusLost = false;
  ExecuteBackgroundTimeCompensationImmediatelyOrDelayed();
}

void BackgroundTimeCompensator::ExecuteBackgroundTimeCompensationImmediatelyOrDelayed() {
  // After an application pause the clock's estimate stood still with the frames, so only an answer
  // that came after the span began can measure it. Over a span without a pause (an ad over the
  // running game) the estimate kept running and is good at once.
  const bool freshAnswer = ClockRequestSequence() != focusLostNetworkTimeRequestSequence;
  if (ClockValid() && (freshAnswer || !onApplicationPauseCalled)) {
    ExecuteBackgroundTimeCompensation(GetBackgroundDurationUsec());
  } else {
    pendingBackgroundTimeCompensation = true;
  }
}

// --- time away ---

void BackgroundTimeCompensator::AppendCompensationStartedFrom(core::DateTime beginNetworkTime) {
  if (beginNetworkTime == core::DateTime::MinValue()) return;
  if (backgroundBeginNetworkTime != core::DateTime::MinValue()) {
    engine::Log::Error(
        QStringLiteral("CRITICAL ERROR: backgroundBeginNetworkTime should be DateTime.MinValue at this time"));
    return;
  }
  backgroundBeginNetworkTime = beginNetworkTime;
  ExecuteBackgroundTimeCompensationImmediatelyOrDelayed();
}

double BackgroundTimeCompensator::GetBackgroundDuration() const {
  if (!ClockValid()) {
    engine::Log::Error(
        QStringLiteral("GetBackgroundDurationUsec should not be called when NetworkTime is unavailable."));
    return 0;
  }
  if (backgroundBeginNetworkTime == core::DateTime::MinValue()) {
    engine::Log::Error(
        QStringLiteral("GetBackgroundDuration should not be called when backgroundBeginNetworkTime is unavailable."));
    return 0;
  }
  const double seconds = static_cast<double>((ClockEstimate() - backgroundBeginNetworkTime).ticks) /
                         static_cast<double>(core::TimeSpan::kTicksPerSecond);
  if (seconds > 0) return seconds;
  // The clock reads no later than the span's begin (a save stamped by an estimate that ran ahead of
  // the world, or a clock set back): there is nothing to replay, which is no fault of the game.
  engine::Log::Info(QStringLiteral("%1 returned %2! returning 0 instead...").arg("GetBackgroundDuration").arg(seconds));
  return 0;
}

int64_t BackgroundTimeCompensator::GetBackgroundDurationUsec() const {
  return static_cast<int64_t>(GetBackgroundDuration() * 1'000'000.0);
}

void BackgroundTimeCompensator::ExecuteBackgroundTimeCompensation() {
  if (!ClockValid()) {
    engine::Log::Error(QStringLiteral(
        "ExecuteBackgroundTimeCompensation() should be called after network time received successfully."));
    return;
  }
  ExecuteBackgroundTimeCompensation(GetBackgroundDurationUsec());
}

void BackgroundTimeCompensator::ExecuteBackgroundTimeCompensation(int64_t usec) {
  if (usec < 1) {
    engine::Log::Info(QStringLiteral("ExecuteBackgroundTimeCompensation() with negative usec? %1").arg(usec));
    return;
  }
  if (board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get()) ReplayTimeAway(*hub, usec);
}

// --- the clock's news ---

void BackgroundTimeCompensator::OnNetworkTimeStateChange(platform::NetworkTimeQueryState state) {
  if (!pendingBackgroundTimeCompensation) return;
  if (state == State::Error) {
    pendingBackgroundTimeCompensation = false;
  } else if (state == State::NoError) {
    pendingBackgroundTimeCompensation = false;
    ExecuteBackgroundTimeCompensation();
  }
}

void BackgroundTimeCompensator::OnEnable() {
  if (networkTime) networkTime->Register(this);
}

void BackgroundTimeCompensator::OnDisable() {
  if (networkTime) networkTime->Unregister(this);
}

void BackgroundTimeCompensator::OnApplicationPause(bool) {
  onApplicationPauseCalled = true;
}

platform::NetworkTimeQueryState BackgroundTimeCompensator::ClockState() const {
  return networkTime ? networkTime->State() : State::InitialState;
}

core::DateTime BackgroundTimeCompensator::ClockEstimate() const {
  return networkTime ? networkTime->EstimatedNetworkTime() : core::DateTime::MinValue();
}

int BackgroundTimeCompensator::ClockRequestSequence() const {
  return networkTime ? networkTime->RequestSequence() : 0;
}

}  // namespace automation
