/*
 * Carries one HTTP request from its sending to a single final result. Start refuses a forbidden
 * address or sends the request and hooks up the reply's signals, which check redirects, size and
 * headers. Each way of ending, IsDone's time-out and Abort included, goes through Finish, where
 * the first result stands. Finish also lets go of the reply, so status, headers and body must be
 * taken before it is called.
 */
#include "platform/net/HttpExchange.h"

#include <algorithm>

#include <QtCore/QCoreApplication>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkProxy>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

#include "engine/Time.h"
#include "platform/net/AddressPolicy.h"

namespace platform {

QString HttpResultName(HttpResult result) {
  switch (result) {
    case HttpResult::InProgress:
      return QStringLiteral("InProgress");
    case HttpResult::Success:
      return QStringLiteral("Success");
    case HttpResult::ConnectionError:
      return QStringLiteral("ConnectionError");
    case HttpResult::ProtocolError:
      return QStringLiteral("ProtocolError");
    case HttpResult::DataProcessingError:
      return QStringLiteral("DataProcessingError");
  }
  // Reached only by a value outside the enumeration, such as a cast integer.
  return QStringLiteral("UnknownError");
}

namespace {

// One manager for the world and one that never goes through a proxy, for this machine's services.
QNetworkAccessManager& Manager(bool loopback) {
  // The application object owns the managers; QPointer turns null when it deletes them, so a later
  // call builds a new one instead of using a dangling pointer.
  static QPointer<QNetworkAccessManager> world, local;
  QPointer<QNetworkAccessManager>& m = loopback ? local : world;
  if (!m) {
    m = new QNetworkAccessManager(QCoreApplication::instance());
    if (loopback) m->setProxy(QNetworkProxy::NoProxy);
  }
  return *m;
}

}  // namespace

// The exchange may come back already done, when its address was refused. The private constructor
// rules out make_shared.
std::shared_ptr<HttpExchange> HttpExchange::Send(HttpRequest request) {
  std::shared_ptr<HttpExchange> exchange(new HttpExchange(std::move(request)));
  exchange->Start();
  return exchange;
}

HttpExchange::HttpExchange(HttpRequest request) : request_(std::move(request)), guard_(std::make_unique<QObject>()) {}

HttpExchange::~HttpExchange() {
  // Goes first, so that no signal can call into an exchange that is being destroyed.
  guard_.reset();
  ReleaseReply();
}

void HttpExchange::ReleaseReply() {
  if (!reply_) return;
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  // Otherwise a late downloadProgress could put progress_ back below the 1 that Finish has set.
  QObject::disconnect(reply, nullptr, guard_.get(), nullptr);
  // A finished reply will not emit finished again, so deleting it by that signal would never
  // happen.
  if (reply->isFinished()) {
    reply->deleteLater();
    return;
  }
  // From here the reply is its own context and deletes itself, even when the exchange is long
  // gone; the lambda below therefore captures only the reply.
  QObject::connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
  // Often called from inside one of the reply's own signals, where it must not be aborted yet; and a
  // reply that has met an error, or carries an error status, is left to finish by itself.
  QMetaObject::invokeMethod(
      reply,
      [reply] {
        // Zero while no status line has come, so a request still waiting for its answer is
        // aborted, while a 404 runs to its end.
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->isRunning() && reply->error() == QNetworkReply::NoError && status < 400) reply->abort();
      },
      Qt::QueuedConnection);
}

void HttpExchange::Start() {
  // Checked before anything is sent: a refused address never gets a reply object, and reply_ stays
  // null.
  if (const QString refusal = AddressPolicy::Refusal(request_.url); !refusal.isEmpty()) {
    Finish(HttpResult::ConnectionError, refusal);
    return;
  }
  // A deadline_ of zero means no limit. Ten seconds asked for at 125.5 give 135.5.
  if (request_.timeoutSec > 0) deadline_ = engine::Time::realtimeSinceStartup + request_.timeoutSec;

  QNetworkRequest q(request_.url);
  for (const auto& [name, value] : request_.headers)
    q.setRawHeader(name, value);
  // Under the user-verified policy Qt holds each redirect until redirectAllowed is emitted. Under
  // the manual one a 302 is itself the answer and ends as Success, being below 400.
  if (request_.maxRedirects > 0) {
    q.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    q.setMaximumRedirectsAllowed(request_.maxRedirects);
  } else {
    q.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  }
  // The engine's clock, not Qt's, times requests out.
  q.setTransferTimeout(0);

  QNetworkAccessManager& manager = Manager(AddressPolicy::IsLoopbackHost(request_.url.host()));
  // This get carries no body, so a GET that has one goes out as a custom request. Connecting after
  // sending misses nothing, since the reply reports from the event loop.
  reply_ = request_.method == "GET" && request_.body.isEmpty()
               ? manager.get(q)
               : manager.sendCustomRequest(q, request_.method, request_.body);
  QNetworkReply* reply = reply_;
  QObject::connect(reply, &QNetworkReply::redirected, guard_.get(), [this, reply](const QUrl& target) {
    const QString refusal = AddressPolicy::Refusal(target);
    if (refusal.isEmpty()) {
      emit reply->redirectAllowed();
      return;
    }
    // Without redirectAllowed the refused target is never contacted.
    Finish(HttpResult::ConnectionError, QStringLiteral("Redirect refused: ") + refusal);
  });
  QObject::connect(reply, &QNetworkReply::downloadProgress, guard_.get(), [this](qint64 received, qint64 total) {
    // The total is -1 while the length is unknown, and then the received count decides. A declared
    // length is enough to stop early: with a limit of 1000, a total of 5000 ends the request at
    // the first report.
    if (request_.maxBodyBytes > 0 && std::max(received, total) > request_.maxBodyBytes) {
      TakeHeaders();
      Finish(HttpResult::DataProcessingError, TooLong());
      return;
    }
    if (total > 0) progress_ = static_cast<double>(received) / static_cast<double>(total);
  });
  QObject::connect(reply, &QNetworkReply::metaDataChanged, guard_.get(), [this, reply] {
    if (!request_.headersOnly) return;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Metadata can change before there is a status to judge.
    if (!status.isValid()) return;
    // A redirect that will be followed is not the answer yet.
    if (request_.maxRedirects > 0 && reply->hasRawHeader("Location") && status.toInt() / 100 == 3) return;
    TakeHeaders();
    // A 404 gives "HTTP/1.1 404 Not Found"; the version in the text is fixed, whatever the server
    // spoke.
    Finish(responseCode_ >= 400 ? HttpResult::ProtocolError : HttpResult::Success,
           responseCode_ >= 400 ? QStringLiteral("HTTP/1.1 %1 %2").arg(responseCode_).arg(reasonPhrase_) : QString());
  });
  QObject::connect(reply, &QNetworkReply::finished, guard_.get(), [this] { OnFinished(); });
}

// Replaces what an earlier call took. Without a status line the code becomes 0, which OnFinished
// relies on to tell a failed connection from an error status.
void HttpExchange::TakeHeaders() {
  QNetworkReply* reply = reply_;
  if (!reply) return;
  responseCode_ = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toLongLong();
  reasonPhrase_ = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  responseHeaders_.clear();
  for (const auto& pair : reply->rawHeaderPairs())
    responseHeaders_.emplace_back(pair.first, pair.second);
}

void HttpExchange::OnFinished() {
  QNetworkReply* reply = reply_;
  if (!reply || result_ != HttpResult::InProgress) return;
  TakeHeaders();
  const QNetworkReply::NetworkError error = reply->error();
  // Nothing has been read yet, so the bytes available are the whole body. This test comes first:
  // an overlong error page ends as DataProcessingError, not ProtocolError.
  if (request_.maxBodyBytes > 0 && reply->bytesAvailable() > request_.maxBodyBytes) {
    Finish(HttpResult::DataProcessingError, TooLong());
  } else if (error == QNetworkReply::NoError) {
    body_ = reply->readAll();
    Finish(HttpResult::Success, {});
  } else if (responseCode_ >= 400) {
    // The body of an error status is kept for the caller. A connection lost midway through a 200
    // falls to the last branch instead, leaving the body empty though the code says 200.
    body_ = reply->readAll();
    Finish(HttpResult::ProtocolError, reply->errorString());
  } else {
    Finish(HttpResult::ConnectionError, reply->errorString());
  }
}

QString HttpExchange::TooLong() const {
  return QStringLiteral("Response longer than %1 bytes").arg(request_.maxBodyBytes);
}

void HttpExchange::Finish(HttpResult result, const QString& errorText) {
  // Keeps the first result: an Abort or time-out after success changes nothing.
  if (result_ != HttpResult::InProgress) return;
  result_ = result;
  errorText_ = errorText;
  progress_ = 1;
  ReleaseReply();
}

// The deadline is noticed only here, so a request that nobody polls is not timed out.
bool HttpExchange::IsDone() {
  if (result_ == HttpResult::InProgress && deadline_ > 0 && engine::Time::realtimeSinceStartup >= deadline_) {
    Finish(HttpResult::ConnectionError, QStringLiteral("Request timeout"));
  }
  return result_ != HttpResult::InProgress;
}

// The condition holds a bare pointer to this exchange, so the waiting code must keep its shared
// pointer until the wait ends.
engine::WaitCondition HttpExchange::Finished() {
  return engine::Until([this] { return IsDone(); });
}

// Ends as ConnectionError like a failed connection; only the error text tells them apart.
void HttpExchange::Abort() {
  Finish(HttpResult::ConnectionError, QStringLiteral("Request aborted"));
}

// Header names compare without regard to case, and the first match wins.
QByteArray HttpExchange::Header(const QByteArray& name) const {
  for (const auto& [n, v] : responseHeaders_)
    if (n.compare(name, Qt::CaseInsensitive) == 0) return v;
  return {};
}

bool HttpExchange::HasHeader(const QByteArray& name) const {
  for (const auto& [n, v] : responseHeaders_)
    if (n.compare(name, Qt::CaseInsensitive) == 0) return true;
  return false;
}

}  // namespace platform
