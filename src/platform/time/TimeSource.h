#pragma once

#include <vector>

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace platform {

// One place the trusted clock asks for the time: an NTP host, or a web address whose "Date" response
// header is read.
struct TimeSource {
  enum class Kind { Ntp, Web };
  Kind kind = Kind::Ntp;
  // The host name of an NTP source, the full address of a web source.
  QString endpoint;
  quint16 ntpPort = 123;

  // NTP hosts first, then the web addresses, in the order given.
  static std::vector<TimeSource> List(const QStringList& ntpHosts, quint16 ntpPort, const QStringList& webAddresses);
};

}  // namespace platform
