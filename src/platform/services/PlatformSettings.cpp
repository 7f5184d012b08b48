/*
 * Holds the one settings object of the process: Use assigns over it in place, so a reference taken
 * earlier from Current sees the new values.
 */
#include "platform/services/PlatformSettings.h"

namespace platform {

namespace {
// Built with its defaults on first use, so Current works before Use was ever called.
PlatformSettings& Mutable() {
  static PlatformSettings settings;
  return settings;
}
}  // namespace

std::optional<LocalOutcome> ParseLocalOutcome(const QString& word) {
  if (word == QLatin1String("succeed")) return LocalOutcome::Succeed;
  if (word == QLatin1String("fail")) return LocalOutcome::Fail;
  if (word == QLatin1String("stall")) return LocalOutcome::Stall;
  return std::nullopt;
}

QStringList PlatformSettings::DefaultAndroidLeaderboardIds() {
  QStringList ids;
  // Slots are padded to two digits: local-board-01 up to local-board-19.
  for (int slot = 1; slot <= 19; ++slot)
    ids << QStringLiteral("local-board-%1").arg(slot, 2, 10, QLatin1Char('0'));
  return ids;
}

const PlatformSettings& PlatformSettings::Current() {
  return Mutable();
}

void PlatformSettings::Use(const PlatformSettings& settings) {
  Mutable() = settings;
}

}  // namespace platform
