/*
 * Converts a daily reward record to JSON text and back. Both directions walk the record's fields
 * with ForEachField and pick a Json or Read overload by field type, so a new field type needs one
 * of each.
 */
#include "shop/daily/DailyRewardJson.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

namespace shop::DailyRewardJson {

namespace {

// Stores the number in its masked form, which Read passes to FromMasked; the two must stay a pair.
QJsonValue Json(const core::QelInt& v) {
  return QJsonObject{{QStringLiteral("value"), v.value}};
}

QJsonValue Json(const core::QelString& v) {
  QJsonArray bytes;
  // A string without masked bytes is written as an empty array.
  if (const core::QelString::Bytes* masked = v.MaskedBytes()) {
    for (uint8_t b : *masked)
      bytes.append(static_cast<int>(b));
  }
  return QJsonObject{{QStringLiteral("value"), bytes}};
}

QJsonValue Json(core::RewardType v) {
  return static_cast<int>(v);
}

QJsonValue Json(bool v) {
  return v;
}

// Like the other Read overloads, leaves out unchanged when the value is absent or of another type.
void Read(const QJsonValue& json, core::QelInt& out) {
  const QJsonValue v = json.toObject().value(QStringLiteral("value"));
  if (v.isDouble()) out = core::QelInt::FromMasked(static_cast<int32_t>(v.toInteger()));
}

void Read(const QJsonValue& json, core::QelString& out) {
  const QJsonValue v = json.toObject().value(QStringLiteral("value"));
  if (!v.isArray()) return;
  core::QelString::Bytes bytes;
  for (const QJsonValue& b : v.toArray())
    bytes.push_back(static_cast<uint8_t>(b.toInt()));
  out = core::QelString::FromMaskedBytes(std::move(bytes));
}

void Read(const QJsonValue& json, bool& out) {
  if (json.isBool()) out = json.toBool();
}

void Read(const QJsonValue& json, core::RewardType& out) {
  if (json.isDouble()) out = static_cast<core::RewardType>(json.toInt());
}

}  // namespace

QString ToJsonText(const core::DailyRewardData& data) {
  // QJsonObject sorts its keys; the record's own order is kept by writing the text field by field.
  QString text = QStringLiteral("{");
  core::ForEachField<core::DailyRewardData>([&](size_t key, auto field) {
    const QJsonValue value = Json(field.Of(data));
    // The value is wrapped in an array to make a document, and the brackets are cut off again:
    // [true] becomes true.
    const QString element = QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact));
    if (key > 0) text += QLatin1Char(',');
    text += QLatin1Char('"') + QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size())) +
            QStringLiteral("\":") + element.mid(1, element.size() - 2);
  });
  return text + QLatin1Char('}');
}

// Broken JSON or a top level that is not an object gives nullopt; a missing field only keeps its
// default.
std::optional<core::DailyRewardData> FromJsonText(const QString& text) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return std::nullopt;
  const QJsonObject o = doc.object();
  core::DailyRewardData data;
  core::ForEachField<core::DailyRewardData>([&](size_t, auto field) {
    Read(o.value(QString::fromUtf8(field.name.data(), static_cast<qsizetype>(field.name.size()))), field.Of(data));
  });
  return data;
}

}  // namespace shop::DailyRewardJson
