#pragma once

#include "core/util/DateTime.h"

namespace platform {

// How the device's running time compared with network time between two successful queries.
struct TimeDrift {
  // The two answers carried the same time: one of them cannot be right.
  bool corrupted = false;
  // Device seconds minus network seconds.
  double discrepancySec = 0;
  // Device seconds per network second.
  double ratio = 0;
  // The device ran more than twice as fast (or backwards as fast): its clock is not to be trusted.
  bool suspicious = false;

  static constexpr float kMaxRatio = 2.0f;

  static TimeDrift Compare(core::TimeSpan networkDiff, double deviceDiffSec);
};

}  // namespace platform
