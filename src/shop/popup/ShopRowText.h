#pragma once

#include <cstdint>

#include <QString>

namespace shop::ShopRowText {

// How an upgrade row writes its old and new value, decided by the product id without its line number.
enum class ValueFormat {
  // Minutes and seconds of milliseconds, "10:00" (the second loot box's period).
  MinutesSeconds,
  // Seconds of milliseconds with three decimals, "0.900".
  MsecAsSeconds,
  // Seconds of microseconds with three decimals, "0.005" (slow refill periods).
  UsecAsSeconds,
  // Items a second from a period in microseconds, "1,250" (fast refill periods).
  UsecAsRate,
  // The names of the item levels (spawn-level upgrades).
  KelmoNames,
  // Whole numbers with separators, "32,768".
  Whole,
};

// The id without the line number that `coreIndex` (above 0) appended to it.
QString WithoutCoreSuffix(const QString& productId, int coreIndex);
// The format of an upgrade, given the id without its line number; a refill step picks seconds or a
// rate by its new value alone, so both values share one unit.
ValueFormat FormatOf(const QString& baseId, int64_t newValue);
// One value in that format. Item names are not numbers: KelmoNames gives the value as a whole number.
// Separators and the decimal mark follow the player's locale.
QString FormatValue(ValueFormat format, int64_t value);

// A remaining cooldown as hours, minutes and seconds, "01:00:00"; whole days are dropped.
QString Countdown(int64_t seconds);

}  // namespace shop::ShopRowText
