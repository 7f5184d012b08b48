/*
 * Turns one log line into a form-encoded body and posts it to the configured address without
 * reporting back. HandleLog checks the address, encodes the fields that Form gathers and starts
 * Send, which waits for the reply only in order to release it. A failed post is dropped silently.
 */
#include "platform/support/PlatformLog.h"

#include <memory>

#include <QtCore/QDateTime>
#include <QtCore/QSysInfo>
#include <QtCore/QUrl>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>

#if defined(__GLIBC__)
#include <execinfo.h>
#endif

#include "core/storage/KelmoApplication.h"
#include "platform/device/AppMetaInfo.h"
#include "platform/services/PlatformSettings.h"

namespace platform {

namespace {

// Keeps at most 32 frames, innermost first, one per line; empty where glibc is not used.
QString OwnStackTrace() {
#if defined(__GLIBC__)
  void* frames[32];
  const int count = backtrace(frames, 32);
  // backtrace_symbols returns one malloc'ed block holding the pointers and the strings, so a
  // single free releases everything. It returns null on failure, which the loop condition checks.
  std::unique_ptr<char*, decltype(&free)> names(backtrace_symbols(frames, count), &free);
  QStringList lines;
  for (int i = 0; names && i < count; ++i)
    lines << QString::fromLocal8Bit(names.get()[i]);
  return lines.join(QLatin1Char('\n'));
#else
  return {};
#endif
}

QString LevelName(engine::Log::Level level) {
  switch (level) {
    case engine::Log::Level::Info:
      return QStringLiteral("Log");
    case engine::Log::Level::Warning:
      return QStringLiteral("Warning");
    case engine::Log::Level::Error:
      return QStringLiteral("Error");
  }
  return {};
}

// "2024-06-11 09:30:00.123 +09:00".
QString LocalTimestamp() {
  const QDateTime now = QDateTime::currentDateTime();
  const int offsetMin = now.offsetFromUtc() / 60;
  // The sign is taken apart from the digits because an offset of -30 minutes has 0 whole hours and
  // would lose it: -210 minutes gives '-', then 03 and 30.
  return now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz ")) + (offsetMin < 0 ? u'-' : u'+') +
         QStringLiteral("%1:%2")
             .arg(std::abs(offsetMin) / 60, 2, 10, QLatin1Char('0'))
             .arg(std::abs(offsetMin) % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

std::vector<std::pair<QString, QString>> PlatformLog::Form(const QString& logString, engine::Log::Level type) {
  return {
      {QStringLiteral("localTimestamp"), LocalTimestamp()},
      {QStringLiteral("stackTrace"), OwnStackTrace()},
      {QStringLiteral("message"), logString},
      {QStringLiteral("deviceModel"),
       QSysInfo::prettyProductName() + QLatin1Char(' ') + QSysInfo::currentCpuArchitecture()},
      {QStringLiteral("isEditor"),
       core::KelmoApplication::IsEditor() ? QStringLiteral("True") : QStringLiteral("False")},
      {QStringLiteral("logType"), LevelName(type)},
      {QStringLiteral("applicationVersion"), AppMetaInfo::Load().buildNumber},
  };
}

// Decides by the text of the address alone; no host name is looked up.
bool PlatformLog::MaySendTo(const QString& address) {
  const QUrl url(address);
  // An empty setting has no host and ends here, which is how logging stays off.
  if (!url.isValid() || url.host().isEmpty()) return false;
  if (url.scheme() == QLatin1String("https")) return true;
  if (url.scheme() != QLatin1String("http")) return false;
  return url.host() == QLatin1String("localhost") || QHostAddress(url.host()).isLoopback();
}

// The caller's stack trace is ignored; Form records the stack of this call instead.
void PlatformLog::HandleLog(const QString& logString, const QString&, engine::Log::Level type) {
  if (!MaySendTo(PlatformSettings::Current().remoteLogAddress)) return;
  QByteArray body;
  for (const auto& [field, value] : Form(logString, type)) {
    if (!body.isEmpty()) body += '&';
    // Encoding both sides keeps the separators unambiguous: a message "a&b=c" goes out as
    // a%26b%3Dc.
    body += QUrl::toPercentEncoding(field) + '=' + QUrl::toPercentEncoding(value);
  }
  StartRoutine(Send(body));
}

// The body is taken by value because the routine outlives HandleLog, whose local buffer is gone by
// the time the post ends.
engine::Routine PlatformLog::Send(QByteArray body) {
  // One manager serves all posts and is never deleted, so no reply loses its parent while in
  // flight.
  static QNetworkAccessManager* network = new QNetworkAccessManager;
  QNetworkRequest request(QUrl(PlatformSettings::Current().remoteLogAddress));
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
  QNetworkReply* reply = network->post(request, body);
  // If the reply is destroyed elsewhere the guard turns null and the wait ends instead of reading
  // a dead object.
  QPointer<QNetworkReply> watched(reply);
  // Named, not made inside the co_await: this compiler destroys a closure built within the awaited
  // expression twice, and the handle it holds with it.
  const auto finished = [watched] { return !watched || watched->isFinished(); };
  co_await engine::Until(finished);
  if (watched) watched->deleteLater();
}

}  // namespace platform
