#include "online/playlog/KelmoLogEntry.h"

#include <algorithm>
#include <chrono>

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <QtCore/QtEndian>

#include "core/text/CompositeFormat.h"

namespace online {

namespace {

struct NamedCode {
  int32_t code;
  const char* name;
};

constexpr NamedCode kNamedCodes[] = {
#define KELMO_LOG_ENTRY_NAME(name, value) {value, #name},
    KELMO_LOG_ENTRY_TYPES(KELMO_LOG_ENTRY_NAME)
#undef KELMO_LOG_ENTRY_NAME
};

static_assert(std::ranges::is_sorted(kNamedCodes, {}, &NamedCode::code), "codes are listed in order");

// Ticks of 1970-01-01 and of the last representable instant, 9999-12-31 23:59:59.9999999.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
constexpr int64_t kTicksPerMs = 10'000;
// "??/?? ??:??", escaped so that no trigraph forms.
constexpr const char* kUnknownTime = "?\?/?\? ?\?:?\?";

const NamedCode* Find(int32_t code) {
  const auto* it = std::ranges::lower_bound(kNamedCodes, code, {}, &NamedCode::code);
  return it != std::end(kNamedCodes) && it->code == code ? it : nullptr;
}

}  // namespace

KelmoLogEntry::Bytes KelmoLogEntry::Encode() const {
  Bytes bytes{};
  qToLittleEndian(ticks, bytes.data());
  qToLittleEndian(type, bytes.data() + 8);
  qToLittleEndian(arg1, bytes.data() + 12);
  qToLittleEndian(arg2, bytes.data() + 16);
  return bytes;
}

KelmoLogEntry KelmoLogEntry::Decode(const uint8_t* bytes) {
  return {
      .ticks = qFromLittleEndian<int64_t>(bytes),
      .type = qFromLittleEndian<int32_t>(bytes + 8),
      .arg1 = qFromLittleEndian<int32_t>(bytes + 12),
      .arg2 = qFromLittleEndian<int64_t>(bytes + 16),
  };
}

bool KelmoLogEntry::IsKnownType(int32_t code) {
  return Find(code) != nullptr;
}

std::optional<QString> KelmoLogEntry::TypeName(int32_t code) {
  const NamedCode* named = Find(code);
  if (!named) return std::nullopt;
  return QString::fromLatin1(named->name);
}

int KelmoLogEntry::TypeCount() {
  return static_cast<int>(std::size(kNamedCodes));
}

int64_t KelmoLogEntry::UtcNowTicks() {
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  return kUnixEpochTicks + sinceEpoch / 100;
}

QString KelmoLogEntry::TypeStr() const {
  return TypeName(type).value_or(QString::number(type));
}

QString KelmoLogEntry::SafeTicksToLocalTimeStr() const {
  if (ticks < 0 || ticks > kMaxTicks) return QString::fromLatin1(kUnknownTime);
  const int64_t sinceEpoch = ticks - kUnixEpochTicks;
  int64_t ms = sinceEpoch / kTicksPerMs;
  if (sinceEpoch % kTicksPerMs < 0) --ms;  // round toward the past before 1970 too
  const QDateTime local = QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc()).toLocalTime();
  if (!local.isValid()) return QString::fromLatin1(kUnknownTime);
  return local.toString(QStringLiteral("MM/dd HH:mm"));
}

QString KelmoLogEntry::ToStringAligned(const QString& typeStr) const {
  return QString::fromStdString(core::CompositeFormat(
      "{0} {1,-40} {2,12:n0} {3:n0}", {SafeTicksToLocalTimeStr().toStdString(), typeStr.toStdString(), arg1, arg2}));
}

QString KelmoLogEntry::ToColoredTypeString(const QString& typeStr) {
  const char* format = typeStr.startsWith(QLatin1String("GemSubtract")) ? "<color=red>{0,-40}</color>"
                       : typeStr.startsWith(QLatin1String("GemAdd"))    ? "<color=green>{0,-40}</color>"
                                                                        : nullptr;
  if (!format) return typeStr;
  return QString::fromStdString(core::CompositeFormat(format, {typeStr.toStdString()}));
}

QString KelmoLogEntry::ToStringTabbed(const QString& typeStr) const {
  return QStringLiteral("%1\t%2\t%3\t%4")
      .arg(SafeTicksToLocalTimeStr(), typeStr.trimmed(), QString::number(arg1), QString::number(arg2));
}

}  // namespace online
