#pragma once

#include <cstdint>
#include <functional>

namespace save {

// The device's own UTC clock, as the save reads it: the moment a save is written, and how long the game
// was away when it is loaded. It is the player's clock and may be wrong or set back; the trusted
// network clock is read apart. Tests set a fixed moment.
struct DeviceClock {
  // Ticks of 100 ns since 0001-01-01.
  static int64_t UtcNowTicks();
  // Replaces the system clock while set.
  static inline std::function<int64_t()> fixedUtcNowTicks;
};

}  // namespace save
