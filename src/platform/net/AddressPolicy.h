#pragma once

#include <QtCore/QString>
#include <QtCore/QUrl>

namespace platform {

// Which addresses the game may talk to: https anywhere, with the certificate checked; plain http only
// to this machine, where the local stand-in services run.
struct AddressPolicy {
  // Empty when the address may be asked; otherwise the reason it may not.
  static QString Refusal(const QUrl& url);
  // A literal loopback address or "localhost".
  static bool IsLoopbackHost(const QString& host);
};

}  // namespace platform
