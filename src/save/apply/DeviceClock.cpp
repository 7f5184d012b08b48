/*
 * Turns the system clock's time since 1970 into 100 ns ticks: 1 s is 10^9 ns, or 10^7 ticks.
 */
#include "save/apply/DeviceClock.h"

#include <chrono>

#include "core/util/DateTime.h"

namespace save {

int64_t DeviceClock::UtcNowTicks() {
  if (fixedUtcNowTicks) return fixedUtcNowTicks();
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  return core::DateTime::kUnixEpochTicks + sinceEpoch / 100;
}

}  // namespace save
