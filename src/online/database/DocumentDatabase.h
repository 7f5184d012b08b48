#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <nlohmann/json.hpp>

#include "engine/Routine.h"
#include "platform/net/HttpExchange.h"

namespace online {

// The support database keeps a few documents (the notice, service gifts, recovery entries, uploaded
// saves and play logs) and is spoken to in plain HTTP(S): a GET reads a document, a PATCH replaces one.
// A document is a JSON object whose "fields" member maps field names to typed values such as
// {"stringValue": "..."}; its members keep the order of the text, and readers walk them in that order.

// Answers larger than this end as DataProcessingError: eight saves in Base64 fit many times over.
inline constexpr int64_t kMaxDocumentBytes = int64_t{32} * 1024 * 1024;

// base + "/" + collection + "/" + id, each of the two inserted as one percent-encoded path segment.
QString DocumentAddress(const QString& base, const QString& collection, const QString& id);

// "yyyy-MM-ddTHH:mm:ssZ" in UTC, whole seconds.
QString FormatTimestamp(const QDateTime& time);

// A document to write: its fields in the order they are added, as compact JSON {"fields":{...}}.
class DocumentWriter {
 public:
  void String(const QString& name, const QString& text);
  // Standard Base64; no bytes is the empty text.
  void Bytes(const QString& name, const QByteArray& bytes);
  void Timestamp(const QString& name, const QDateTime& time);
  // Written as a JSON number.
  void Integer(const QString& name, int64_t value);
  // A field's value written as a text of the given kind, for the "ERROR" stand-in of a field whose
  // content could not be made.
  void Raw(const QString& name, const char* kind, const QString& text);
  QString ToJson() const;

 private:
  nlohmann::ordered_json fields_ = nlohmann::ordered_json::object();
};

// How one exchange with the database ended.
struct DocumentAnswer {
  platform::HttpResult result = platform::HttpResult::InProgress;
  int64_t status = 0;
  QByteArray body;
  QString errorText;
};

// Reads the document at `address` (zero `timeoutSec`: as long as it takes) and fills `out` when done.
engine::Routine GetDocument(QString address, double timeoutSec, std::shared_ptr<DocumentAnswer> out);
// Replaces the document at `address` with `json`; only Success counts as stored.
engine::Routine PatchDocument(QString address, QString json, std::shared_ptr<DocumentAnswer> out);

using DocumentJson = nlohmann::ordered_json;

// What a reader throws for a document it cannot use, with a line for the log.
class DocumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The answer's body as a JSON object; nothing when it is not JSON or not an object.
std::optional<DocumentJson> ParseDocumentObject(const QByteArray& body);

// The readers throw DocumentError when the value is not of the expected form.
// root["fields"], which must be an object.
const DocumentJson& DocumentFields(const DocumentJson& root);
// value["mapValue"]["fields"], for documents of numbered entries.
const DocumentJson& MapFields(const DocumentJson& value);
// value["stringValue"], a JSON string.
QString StringValue(const DocumentJson& value);
// value["integerValue"]: the database sends integers as a JSON string of decimal digits; a JSON number
// there, a missing member or a number out of range fails.
int32_t Integer32Value(const DocumentJson& value);
int64_t Integer64Value(const DocumentJson& value);
// value["bytesValue"] as strict Base64.
QByteArray BytesValue(const DocumentJson& value);
// Standard Base64 with padding; anything else (stray characters, bad padding) fails.
QByteArray DecodeBase64Strict(const QString& text);
// The number of an entry field: a 32-bit integer, optionally signed and surrounded by blanks.
std::optional<int32_t> EntryNumber(const std::string& fieldName);
// A decimal 32-bit or 64-bit integer with an optional sign and surrounding blanks.
std::optional<int32_t> ParseInt32(const std::string& text);
std::optional<int64_t> ParseInt64(const std::string& text);

}  // namespace online
