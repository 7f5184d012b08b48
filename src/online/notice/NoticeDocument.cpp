/*
 * Reads a fetched notice from JSON in which each field is an object that names its value's type,
 * and yields either a whole notice or one error with its kind and reason. Tables tie field names
 * to members, so one loop reads the texts and another the multipliers with their windows. The
 * helpers signal unreadable fields by exceptions, which the reader turns into the error result.
 * Two further functions prepare a notice's address and text for use.
 */
#include "online/notice/NoticeDocument.h"

#include <array>
#include <stdexcept>

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QJsonValue>

namespace online {

namespace {

using TextMember = std::optional<std::string> NoticeDocument::*;
using RatioMember = NoticeRatio NoticeDocument::*;

// A new text field needs a row here and a larger array size; the reading loop stays as it is.
constexpr std::array<std::pair<const char*, TextMember>, 5> kTexts{{
    {"title", &NoticeDocument::title},
    {"text", &NoticeDocument::text},
    {"url", &NoticeDocument::url},
    {"topImageUrl", &NoticeDocument::topImageUrl},
    {"popupImageUrl", &NoticeDocument::popupImageUrl},
}};

// Each multiplier's field names: the value, then its window.
struct RatioNames {
  const char* ratio;
  const char* begin;
  const char* end;
  RatioMember member;
};
// The names are written out because they cannot be derived from one another: the multipliers'
// names end in "3", those of their windows do not.
constexpr std::array<RatioNames, 4> kRatios{{
    {"eventRiceRateRatio3", "eventRiceRateRatioBegin", "eventRiceRateRatioEnd", &NoticeDocument::rice},
    {"eventFeverRiceRateRatio3", "eventFeverRiceRateRatioBegin", "eventFeverRiceRateRatioEnd", &NoticeDocument::fever},
    {"eventDrawRiceRateRatio3", "eventDrawRiceRateRatioBegin", "eventDrawRiceRateRatioEnd", &NoticeDocument::draw},
    {"eventStainGemRatio3", "eventStainGemRatioBegin", "eventStainGemRatioEnd", &NoticeDocument::stain},
}};

// The typed value object of a field; a field that is not an object cannot be read at all.
QJsonObject TypedValue(const QJsonObject& fields, const QString& name) {
  // A missing name would raise here too, so callers test contains first. That keeps an absent
  // field, which is allowed, apart from a malformed one.
  const QJsonValue value = fields.value(name);
  if (!value.isObject()) throw std::runtime_error("field '" + name.toStdString() + "' is not a typed value");
  return value.toObject();
}

// More lenient than IntegerValue: a title that holds an integerValue reads as absent and does not
// fail the notice.
std::optional<std::string> StringValue(const QJsonObject& typed) {
  const QJsonValue value = typed.value(QLatin1String("stringValue"));
  if (!value.isString()) return std::nullopt;
  return value.toString().toStdString();
}

// The number must arrive as text: {"integerValue": "3"} gives 3, while a bare JSON 3 raises.
// Spaces around it are trimmed; "2147483648" is one too large and raises.
int32_t IntegerValue(const QJsonObject& typed, const QString& name) {
  const QJsonValue value = typed.value(QLatin1String("integerValue"));
  if (!value.isString()) throw std::runtime_error("field '" + name.toStdString() + "' has no integerValue text");
  bool ok = false;
  const int parsed = value.toString().trimmed().toInt(&ok, 10);
  if (!ok) {
    throw std::runtime_error("field '" + name.toStdString() + "': '" + value.toString().toStdString() +
                             "' is not a 32-bit integer");
  }
  return parsed;
}

// A field without timestamp text reads as the earliest time instead of raising.
core::DateTime TimestampValue(const QJsonObject& typed) {
  const QJsonValue value = typed.value(QLatin1String("timestampValue"));
  if (!value.isString()) return core::DateTime::MinValue();
  return core::ParseNetworkTimeUtc(value.toString().toStdString());
}

}  // namespace

std::variant<NoticeDocument, NoticeReadError> ReadNoticeDocument(const QByteArray& body) {
  QJsonParseError error{};
  const QJsonDocument json = QJsonDocument::fromJson(body, &error);
  // Valid JSON with another top level, such as an array, is refused here as well.
  if (error.error != QJsonParseError::NoError || !json.isObject())
    return NoticeReadError{NoticeReadError::Kind::NotAnObject, QStringLiteral("Notice JSON deserialization failed")};
  const QJsonValue fieldsValue = json.object().value(QLatin1String("fields"));
  if (!fieldsValue.isObject()) {
    return NoticeReadError{NoticeReadError::Kind::NoFields,
                           QStringLiteral("Notice JSON 'fields' deserialization failed")};
  }
  const QJsonObject fields = fieldsValue.toObject();

  NoticeDocument notice;
  try {
    for (const auto& [name, member] : kTexts) {
      const QString key = QString::fromLatin1(name);
      if (fields.contains(key)) notice.*member = StringValue(TypedValue(fields, key));
    }
    if (const QString key = QStringLiteral("popupImageHeight"); fields.contains(key))
      notice.popupImageHeight = IntegerValue(TypedValue(fields, key), key);
    for (const RatioNames& names : kRatios) {
      NoticeRatio& ratio = notice.*names.member;
      // The three fields of a multiplier are read independently; one that is absent keeps the
      // default of NoticeRatio.
      if (const QString key = QString::fromLatin1(names.ratio); fields.contains(key))
        ratio.ratio = IntegerValue(TypedValue(fields, key), key);
      if (const QString key = QString::fromLatin1(names.begin); fields.contains(key))
        ratio.begin = TimestampValue(TypedValue(fields, key));
      if (const QString key = QString::fromLatin1(names.end); fields.contains(key))
        ratio.end = TimestampValue(TypedValue(fields, key));
    }
  } catch (const std::exception& e) {
    // One bad field discards the whole notice, including the texts already read, so the caller
    // does not get a half-filled one.
    return NoticeReadError{NoticeReadError::Kind::BadField,
                           QStringLiteral("Notice exception: %1").arg(QString::fromStdString(e.what()))};
  }
  return notice;
}

std::optional<QUrl> NoticeWebAddress(const std::optional<std::string>& address) {
  if (!address || address->empty()) return std::nullopt;
  // Strict mode refuses a malformed address instead of repairing it.
  const QUrl url(QString::fromStdString(*address), QUrl::StrictMode);
  const QString scheme = url.scheme().toLower();
  if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    return std::nullopt;
  return url;
}

QString NoticeDisplayText(const std::string& text) {
  QString shown = QString::fromStdString(text);
  // The patterns are two typed characters, a backslash and a letter, not real control characters.
  // A typed backslash-r, backslash-n pair therefore becomes a single line break, and real line
  // breaks stay as they are.
  shown.replace(QLatin1String("\\n"), QLatin1String("\n"));
  shown.remove(QLatin1String("\\r"));
  return shown;
}

}  // namespace online
