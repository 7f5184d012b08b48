/*
 * Decides by scheme and host alone whether an address may be asked, and returns the refusal as
 * text. The check for a usable host comes first, so an address such as a mail link is refused
 * before its scheme matters.
 */
#include "platform/net/AddressPolicy.h"

#include <QtNetwork/QHostAddress>

namespace platform {

bool AddressPolicy::IsLoopbackHost(const QString& host) {
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  QHostAddress address;
  // setAddress takes only literal addresses and looks up no names, so another name that happens to
  // resolve to this machine is not accepted.
  return address.setAddress(host) && address.isLoopback();
}

QString AddressPolicy::Refusal(const QUrl& url) {
  if (!url.isValid() || url.host().isEmpty()) return QStringLiteral("'%1' is not a web address").arg(url.toString());
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return {};
  if (scheme == QLatin1String("http")) {
    if (IsLoopbackHost(url.host())) return {};
    return QStringLiteral("'%1' uses plain http, which is allowed for this machine only").arg(url.toString());
  }
  return QStringLiteral("'%1' is neither https nor http").arg(url.toString());
}

}  // namespace platform
