/*
 * Builds one list from the two inputs without checking entries or removing duplicates; the given
 * port goes to NTP entries, while web entries carry 0.
 */
#include "platform/time/TimeSource.h"

namespace platform {

std::vector<TimeSource> TimeSource::List(const QStringList& ntpHosts, quint16 ntpPort,
                                         const QStringList& webAddresses) {
  std::vector<TimeSource> list;
  for (const QString& host : ntpHosts)
    list.push_back({Kind::Ntp, host, ntpPort});
  for (const QString& address : webAddresses)
    list.push_back({Kind::Web, address, 0});
  return list;
}

}  // namespace platform
