#include "online/playlog/KelmoLogEntry.h"

#include <algorithm>
#include <chrono>

#include <QtCore/QDateTime>
#include <QtCore/QTimeZone>
#include <QtCore/QtEndian>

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

// "n0": thousands separated by commas, the sign before the digits.
QString GroupThousands(int64_t value) {
  const bool negative = value < 0;
  uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  QString digits = QString::number(magnitude);
  for (qsizetype i = digits.size() - 3; i > 0; i -= 3)
    digits.insert(i, u',');
  return negative ? u'-' + digits : digits;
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
  return QStringLiteral("%1 %2 %3 %4")
      .arg(SafeTicksToLocalTimeStr(), typeStr.leftJustified(40), GroupThousands(arg1).rightJustified(12),
           GroupThousands(arg2));
}

QString KelmoLogEntry::ToColoredTypeString(const QString& typeStr) {
  if (typeStr.startsWith(QLatin1String("GemSubtract"))) {
    return QStringLiteral("<color=red>%1</color>").arg(typeStr.leftJustified(40));
  }
  if (typeStr.startsWith(QLatin1String("GemAdd"))) {
    return QStringLiteral("<color=green>%1</color>").arg(typeStr.leftJustified(40));
  }
  return typeStr;
}

QString KelmoLogEntry::ToStringTabbed(const QString& typeStr) const {
  return QStringLiteral("%1\t%2\t%3\t%4")
      .arg(SafeTicksToLocalTimeStr(), typeStr.trimmed(), QString::number(arg1), QString::number(arg2));
}

}  // namespace online
