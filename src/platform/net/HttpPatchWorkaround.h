#pragma once

#include <cstdint>
#include <memory>

#include <QtCore/QString>

#include "engine/Routine.h"
#include "platform/net/HttpExchange.h"

namespace platform {

// Sends a real HTTP PATCH with a JSON body, for the uploads to the document database. Callers judge the
// outcome and status themselves: nothing is raised for an error status, and no time-out or retry is set.
class HttpPatchWorkaround {
 public:
  struct Outcome {
    HttpResult result = HttpResult::InProgress;
    int64_t responseCode = 0;
  };

  // Runs until the request is done, then fills `out`:
  //   auto outcome = std::make_shared<HttpPatchWorkaround::Outcome>();
  //   co_await HttpPatchWorkaround::PatchAsync(uri, json, outcome);
  static engine::Routine PatchAsync(QString uri, QString bodyData, std::shared_ptr<Outcome> out);

  // The request it sends.
  static HttpRequest PatchRequest(const QString& uri, const QString& bodyData);
};

}  // namespace platform
