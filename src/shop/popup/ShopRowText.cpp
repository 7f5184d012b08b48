/*
 * Picks a number format from a product id and writes values and countdowns in it, using no state
 * beyond the default locale.
 */
#include "shop/popup/ShopRowText.h"

#include <cmath>

#include <QLocale>

namespace shop::ShopRowText {

QString WithoutCoreSuffix(const QString& productId, int coreIndex) {
  if (coreIndex <= 0) return productId;
  // The suffix is the index plus one, so its length varies: index 8 drops one digit (9), index 9
  // drops two (10).
  const qsizetype digits = QString::number(coreIndex + 1).size();
  return productId.left(std::max<qsizetype>(0, productId.size() - digits));
}

ValueFormat FormatOf(const QString& baseId, int64_t newValue) {
  if (baseId.endsWith(QLatin1String("Msec"))) {
    return baseId == QLatin1String("lootBox2CooltimeTotalMsec") ? ValueFormat::MinutesSeconds
                                                                : ValueFormat::MsecAsSeconds;
  }
  if (baseId.endsWith(QLatin1String("Usec"))) {
    // The limit is one millisecond: 5000 gives "0.005" seconds, while 800 gives 1e6 / 800 = 1,250
    // a second.
    return newValue >= 1000 ? ValueFormat::UsecAsSeconds : ValueFormat::UsecAsRate;
  }
  if (baseId.startsWith(QLatin1String("spawnKelmoLevel"))) return ValueFormat::KelmoNames;
  return ValueFormat::Whole;
}

QString FormatValue(ValueFormat format, int64_t value) {
  const QLocale locale;
  switch (format) {
    case ValueFormat::MinutesSeconds: {
      const int64_t totalSec = value / 1000;
      // 600000 ms is 600 s, shown as "10:00". Whole hours are dropped, so 3660 s shows "01:00".
      return QStringLiteral("%1:%2")
          .arg((totalSec / 60) % 60, 2, 10, QLatin1Char('0'))
          .arg(totalSec % 60, 2, 10, QLatin1Char('0'));
    }
    case ValueFormat::MsecAsSeconds:
      return locale.toString(static_cast<double>(value) / 1000.0, 'f', 3);
    case ValueFormat::UsecAsSeconds:
      return locale.toString(static_cast<double>(value) / 1'000'000.0, 'f', 3);
    case ValueFormat::UsecAsRate:
      // A period of 0 would be an endless rate; the tables never reach it.
      return value <= 0 ? QStringLiteral("∞") : locale.toString(static_cast<qlonglong>(std::llround(1e6 / value)));
    case ValueFormat::KelmoNames:
    case ValueFormat::Whole:
      return locale.toString(static_cast<qlonglong>(value));
  }
  return {};
}

QString Countdown(int64_t seconds) {
  // Negative time counts as 0. 90000 s is 25 hours and shows "01:00:00".
  const int64_t s = std::max<int64_t>(0, seconds);
  return QStringLiteral("%1:%2:%3")
      .arg((s / 3600) % 24, 2, 10, QLatin1Char('0'))
      .arg((s / 60) % 60, 2, 10, QLatin1Char('0'))
      .arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace shop::ShopRowText
