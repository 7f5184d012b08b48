/*
 * Finds the first firing of a daily notification by two rules that differ only at the exact
 * moment: for 9 o'clock, at 09:00:00.000 the hour rule says tomorrow and the moment rule today.
 */
#include "platform/notification/DailyNotification.h"

namespace platform {

namespace {

// The hour must be 0 to 23, the range QTime accepts.
QDateTime AtHour(const QDateTime& localNow, const QDate& day, int localHours) {
  return QDateTime(day, QTime(localHours, 0), localNow.timeSpec(), localNow.offsetFromUtc());
}

}  // namespace

QDateTime FirstDailyFiringByHour(const QDateTime& localNow, int localHours) {
  const QDate day = localNow.time().hour() < localHours ? localNow.date() : localNow.date().addDays(1);
  return AtHour(localNow, day, localHours);
}

QDateTime FirstDailyFiringByMoment(const QDateTime& localNow, int localHours) {
  const QDateTime today = AtHour(localNow, localNow.date(), localHours);
  // Adds a calendar day rather than 24 hours, so the clock hour is set afresh for the new date.
  return today < localNow ? AtHour(localNow, localNow.date().addDays(1), localHours) : today;
}

}  // namespace platform
