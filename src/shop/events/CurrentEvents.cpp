/*
 * Pure helpers behind the events button and its dialog: a filter, a time conversion and the
 * balloon's motion. They keep no state, so the same input gives the same pose or list.
 */
#include "shop/events/CurrentEvents.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>

namespace shop {

std::vector<LiveEvent> RunningEvents(const std::vector<LiveEvent>& events) {
  std::vector<LiveEvent> running;
  std::ranges::copy_if(events, std::back_inserter(running), [](const LiveEvent& e) { return e.ratio > 1; });
  return running;
}

core::DateTime ToLocalTime(core::DateTime utc) {
  if (utc == core::DateTime::MinValue() || utc == core::DateTime::MaxValue()) return utc;
  constexpr int64_t kTicksPerMs = core::TimeSpan::kTicksPerMillisecond;
  const int64_t unixMs = (utc.ticks - core::DateTime::kUnixEpochTicks) / kTicksPerMs;
  const QDateTime moment = QDateTime::fromMSecsSinceEpoch(unixMs, QTimeZone::utc());
  // The offset is the one in force at that moment, so summer time follows the event's date. At
  // UTC+9 it is 32400 seconds.
  const int64_t offsetSec = moment.toLocalTime().offsetFromUtc();
  const int64_t ticks = utc.ticks + offsetSec * core::TimeSpan::kTicksPerSecond;
  return core::DateTime{std::clamp<int64_t>(ticks, 0, core::DateTime::kMaxTicks)};
}

BalloonPose BalloonPoseAt(double t) {
  // A triangle wave: t = 0 gives p = 0, t = 4 gives 2 (rise 20), t = 8 gives 0 again.
  const double p = 2 - std::abs(std::fmod(t * 0.5, 4.0) - 2);
  const double q = (8 - std::abs(std::fmod(t, 16.0) - 8)) - 4;
  return {10 * p, q};
}

}  // namespace shop
