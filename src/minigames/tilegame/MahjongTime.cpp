/*
 * Splits a duration into whole minutes and seconds, either as clock components or as a running
 * total, and formats the pair as localized text. Both ways share one rounding step, so they agree
 * on the seconds.
 */
#include "minigames/tilegame/MahjongTime.h"

#include <cmath>
#include <cstdint>

#include "core/text/LocalizedTextUtil.h"

namespace minigames {

namespace {

constexpr const char* kMinuteSecond = "\\{0:f0}분 {1:f0}초";

int64_t WholeMilliseconds(double seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return 0;
  // Rounding comes before the cut to seconds: 59.9996 becomes 60000 ms and reads as 1 minute 0
  // seconds.
  return std::llround(seconds * 1000.0);
}

QString Format(MahjongMinutesSeconds time) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(
      kMinuteSecond, {static_cast<double>(time.minutes), static_cast<double>(time.seconds)}));
}

}  // namespace

MahjongMinutesSeconds GetMinutesSeconds(double seconds) {
  const int64_t totalSeconds = WholeMilliseconds(seconds) / 1000;
  // 3725 seconds give 2 minutes 5 seconds here, but 62 minutes 5 seconds as a total.
  return {static_cast<int>(totalSeconds / 60 % 60), static_cast<int>(totalSeconds % 60)};
}

QString GetMinuteSecondString(double seconds) {
  return Format(GetMinutesSeconds(seconds));
}

MahjongMinutesSeconds GetTotalMinutesSeconds(double seconds) {
  const int64_t totalSeconds = WholeMilliseconds(seconds) / 1000;
  return {static_cast<int>(totalSeconds / 60), static_cast<int>(totalSeconds % 60)};
}

QString GetTotalMinuteSecondString(double seconds) {
  return Format(GetTotalMinutesSeconds(seconds));
}

}  // namespace minigames
