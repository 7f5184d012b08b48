/*
 * Measures how fast the device clock ran against network time between two answers.
 */
#include "platform/time/TimeDrift.h"

#include <cmath>

namespace platform {

TimeDrift TimeDrift::Compare(core::TimeSpan networkDiff, double deviceDiffSec) {
  TimeDrift drift;
  if (networkDiff.ticks == 0) {
    drift.corrupted = true;
    return drift;
  }
  const double networkSec = static_cast<double>(networkDiff.ticks) / core::TimeSpan::kTicksPerSecond;
  drift.discrepancySec = deviceDiffSec - networkSec;
  drift.ratio = deviceDiffSec / networkSec;
  // 25 device seconds over 10 network seconds give 2.5, which is suspicious; exactly 2.0 is not.
  drift.suspicious = std::fabs(static_cast<float>(drift.ratio)) > kMaxRatio;
  return drift;
}

}  // namespace platform
