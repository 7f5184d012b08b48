#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include "engine/Routine.h"

class QNetworkReply;

namespace platform {

// How a request ended, in the terms the game's callers judge: a reply with a status below 400, no
// usable reply at all, a reply with an error status, or a reply whose body could not be taken.
enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

// The kind's own name, as logs and the support dialogs show it.
QString HttpResultName(HttpResult result);

// What to send. Addresses follow AddressPolicy: https anywhere, http only to this machine.
struct HttpRequest {
  QByteArray method = "GET";
  QUrl url;
  std::vector<std::pair<QByteArray, QByteArray>> headers;
  QByteArray body;
  // Redirects followed; each target must pass the address policy too.
  int maxRedirects = 0;
  // Zero waits for as long as the request takes. Measured on the engine's real time.
  double timeoutSec = 0;
  // Done as soon as the status and headers are in; the body is not read.
  bool headersOnly = false;
  // A body longer than this ends the request as DataProcessingError; zero takes any length.
  int64_t maxBodyBytes = 0;
};

// One HTTP(S) request, sent at once and never waited for on the spot: Qt's network events fill it on
// the main thread between frames, and game code looks at it in its own frame, typically with
// `co_await exchange->Finished()`. Certificates are checked against the system's trusted roots.
// Dropping the last reference aborts a request still running.
class HttpExchange {
 public:
  static std::shared_ptr<HttpExchange> Send(HttpRequest request);
  ~HttpExchange();
  HttpExchange(const HttpExchange&) = delete;
  HttpExchange& operator=(const HttpExchange&) = delete;

  // Also ends the request once its time-out has passed.
  bool IsDone();
  // Waits until done.
  engine::WaitCondition Finished();
  void Abort();

  HttpResult Result() const { return result_; }
  // Zero until a status line has arrived.
  int64_t ResponseCode() const { return responseCode_; }
  QString ReasonPhrase() const { return reasonPhrase_; }
  QByteArray Body() const { return body_; }
  // Empty when absent; use HasHeader to tell an empty header from a missing one.
  QByteArray Header(const QByteArray& name) const;
  bool HasHeader(const QByteArray& name) const;
  QString ErrorText() const { return errorText_; }
  // 0 to 1 while the body downloads; 1 when done.
  double Progress() const { return progress_; }
  const HttpRequest& Request() const { return request_; }

 private:
  explicit HttpExchange(HttpRequest request);
  void Start();
  void Finish(HttpResult result, const QString& errorText);
  void TakeHeaders();
  void OnFinished();
  void ReleaseReply();
  QString TooLong() const;

  HttpRequest request_;
  HttpResult result_ = HttpResult::InProgress;
  int64_t responseCode_ = 0;
  QString reasonPhrase_;
  QByteArray body_;
  std::vector<std::pair<QByteArray, QByteArray>> responseHeaders_;
  QString errorText_;
  double progress_ = 0;
  double deadline_ = 0;
  QPointer<QNetworkReply> reply_;
  // The context of every connection to the reply: gone with this exchange, so no late signal reaches it.
  std::unique_ptr<QObject> guard_;
};

}  // namespace platform
