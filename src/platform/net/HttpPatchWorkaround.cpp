/*
 * Builds a JSON PATCH request, sends it through HttpExchange and copies out result and status once
 * it ends.
 */
#include "platform/net/HttpPatchWorkaround.h"

namespace platform {

HttpRequest HttpPatchWorkaround::PatchRequest(const QString& uri, const QString& bodyData) {
  HttpRequest request;
  request.method = "PATCH";
  request.url = QUrl(uri);
  request.body = bodyData.toUtf8();
  request.headers.emplace_back("Content-Type", "application/json");
  return request;
}

// Takes its arguments by value, because the coroutine can outlive the caller's own. A null `out`
// still sends.
engine::Routine HttpPatchWorkaround::PatchAsync(QString uri, QString bodyData, std::shared_ptr<Outcome> out) {
  auto exchange = HttpExchange::Send(PatchRequest(uri, bodyData));
  co_await exchange->Finished();
  if (out) {
    out->result = exchange->Result();
    out->responseCode = exchange->ResponseCode();
  }
}

}  // namespace platform
