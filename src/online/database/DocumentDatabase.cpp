/*
 * Builds, sends and reads JSON documents whose fields are typed values. Writing goes from
 * DocumentWriter through ToJson to PatchDocument; reading goes from GetDocument through
 * ParseDocumentObject and DocumentFields to the value readers. How an exchange ended is handed
 * back in a DocumentAnswer without being judged here. A body that is not a JSON object gives
 * nothing, while a wrong shape further down throws DocumentError.
 */
#include "online/database/DocumentDatabase.h"

#include <charconv>
#include <limits>

#include <QtCore/QUrl>

namespace online {

namespace {

// The reference points into `value`, so the parsed root must outlive whatever is read from it.
const DocumentJson& Member(const DocumentJson& value, const char* name) {
  if (!value.is_object())
    throw DocumentError(std::string("a value is not an object where '") + name + "' was expected");
  const auto it = value.find(name);
  if (it == value.end()) throw DocumentError(std::string("'") + name + "' is missing");
  return *it;
}

// Hands the text on unparsed; digits and range are judged by the caller's ParseInt32 or
// ParseInt64.
std::string IntegerText(const DocumentJson& value) {
  const DocumentJson& integer = Member(value, "integerValue");
  if (!integer.is_string()) throw DocumentError("'integerValue' is not a decimal text");
  return integer.get<std::string>();
}

std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
  while (!text.empty() && blank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && blank(text.back()))
    text.remove_suffix(1);
  return text;
}

// std::from_chars takes neither blanks nor a leading plus, so both are removed first: " +42 " is
// parsed as "42".
template <typename T>
std::optional<T> ParseInteger(const std::string& text) {
  std::string_view digits = Trimmed(text);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  T value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Text left over fails too: "12a" stops at the 'a', short of the end. For int32_t, "2147483648"
  // sets the error instead.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

void Fill(const platform::HttpExchange& exchange, DocumentAnswer& out) {
  out.result = exchange.Result();
  out.status = exchange.ResponseCode();
  out.body = exchange.Body();
  out.errorText = exchange.ErrorText();
}

}  // namespace

// Encoding turns a slash inside a name into %2F, so an id such as "a/b" stays one segment. The
// encoded text is plain ASCII, which Latin-1 carries unchanged.
QString DocumentAddress(const QString& base, const QString& collection, const QString& id) {
  return base + QLatin1Char('/') + QString::fromLatin1(QUrl::toPercentEncoding(collection)) + QLatin1Char('/') +
         QString::fromLatin1(QUrl::toPercentEncoding(id));
}

// The appended Z is a literal that claims UTC, so the conversion must come first: 09:30:00 at
// +09:00 becomes 00:30:00Z.
QString FormatTimestamp(const QDateTime& time) {
  return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1Char('Z');
}

void DocumentWriter::String(const QString& name, const QString& text) {
  Raw(name, "stringValue", text);
}

void DocumentWriter::Bytes(const QString& name, const QByteArray& bytes) {
  Raw(name, "bytesValue", QString::fromLatin1(bytes.toBase64()));
}

void DocumentWriter::Timestamp(const QString& name, const QDateTime& time) {
  Raw(name, "timestampValue", FormatTimestamp(time));
}

void DocumentWriter::Integer(const QString& name, int64_t value) {
  fields_[name.toStdString()] = DocumentJson{{"integerValue", value}};
}

// The one-pair list becomes an object such as {"stringValue":"abc"}. Adding a name a second time
// replaces its value but keeps its first place in the order.
void DocumentWriter::Raw(const QString& name, const char* kind, const QString& text) {
  fields_[name.toStdString()] = DocumentJson{{kind, text.toStdString()}};
}

// With no field added this gives {"fields":{}}. The replace handler puts a substitute character
// for invalid UTF-8, where the default one would throw.
QString DocumentWriter::ToJson() const {
  const DocumentJson document{{"fields", fields_}};
  return QString::fromStdString(document.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

// The arguments are taken by value because the coroutine is suspended until the exchange ends,
// when the caller's own may be gone. A null `out` drops the outcome.
engine::Routine GetDocument(QString address, double timeoutSec, std::shared_ptr<DocumentAnswer> out) {
  platform::HttpRequest request;
  request.url = QUrl(address);
  request.timeoutSec = timeoutSec;
  request.maxBodyBytes = kMaxDocumentBytes;
  auto exchange = platform::HttpExchange::Send(std::move(request));
  co_await exchange->Finished();
  if (out) Fill(*exchange, *out);
}

// Sets no timeout, so the request's default applies. Without `out` a failed write goes unnoticed,
// as nothing is thrown or logged here.
engine::Routine PatchDocument(QString address, QString json, std::shared_ptr<DocumentAnswer> out) {
  platform::HttpRequest request;
  request.method = "PATCH";
  request.url = QUrl(address);
  request.body = json.toUtf8();
  request.headers.emplace_back("Content-Type", "application/json");
  request.maxBodyBytes = kMaxDocumentBytes;
  auto exchange = platform::HttpExchange::Send(std::move(request));
  co_await exchange->Finished();
  if (out) Fill(*exchange, *out);
}

// With exceptions off, bad or empty text parses to a discarded value. Valid JSON such as [] or 12
// is refused as well, because the readers look members up by name.
std::optional<DocumentJson> ParseDocumentObject(const QByteArray& body) {
  DocumentJson root = DocumentJson::parse(body.constBegin(), body.constEnd(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) return std::nullopt;
  return root;
}

const DocumentJson& DocumentFields(const DocumentJson& root) {
  const DocumentJson& fields = Member(root, "fields");
  if (!fields.is_object()) throw DocumentError("'fields' is not an object");
  return fields;
}

// An empty map must still carry "fields":{}; a bare {} under "mapValue" throws.
const DocumentJson& MapFields(const DocumentJson& value) {
  return DocumentFields(Member(value, "mapValue"));
}

QString StringValue(const DocumentJson& value) {
  const DocumentJson& text = Member(value, "stringValue");
  if (!text.is_string()) throw DocumentError("'stringValue' is not a text");
  return QString::fromStdString(text.get<std::string>());
}

int32_t Integer32Value(const DocumentJson& value) {
  const std::string text = IntegerText(value);
  const auto number = ParseInt32(text);
  if (!number) throw DocumentError("'" + text + "' is not a 32-bit integer");
  return *number;
}

int64_t Integer64Value(const DocumentJson& value) {
  const std::string text = IntegerText(value);
  const auto number = ParseInt64(text);
  if (!number) throw DocumentError("'" + text + "' is not a 64-bit integer");
  return *number;
}

QByteArray BytesValue(const DocumentJson& value) {
  const DocumentJson& text = Member(value, "bytesValue");
  if (!text.is_string()) throw DocumentError("'bytesValue' is not a text");
  return DecodeBase64Strict(QString::fromStdString(text.get<std::string>()));
}

// Qt's decoder lets missing padding pass, hence the length test: "QQ==" gives one byte, "QQ"
// throws. Empty text passes and gives no bytes.
QByteArray DecodeBase64Strict(const QString& text) {
  auto decoded = QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  // Latin-1 conversion turns other characters into '?', which the strict decoder refuses as well.
  if (!decoded || text.size() % 4 != 0) throw DocumentError("the saved bytes are not valid Base64");
  return *decoded;
}

// A name that is no number gives nothing rather than an error. Different names can give the same
// number: "7" and "007" are both 7.
std::optional<int32_t> EntryNumber(const std::string& fieldName) {
  return ParseInt32(fieldName);
}

std::optional<int32_t> ParseInt32(const std::string& text) {
  return ParseInteger<int32_t>(text);
}

std::optional<int64_t> ParseInt64(const std::string& text) {
  return ParseInteger<int64_t>(text);
}

}  // namespace online
