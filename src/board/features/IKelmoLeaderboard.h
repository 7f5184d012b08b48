#pragma once

#include <memory>

#include "platform/leaderboard/IKelmoLeaderboard.h"

namespace board {

// The board feeds the platform's leaderboards through the same interface the platform defines.
using IKelmoLeaderboard = platform::IKelmoLeaderboard;

// Where the game finds the leaderboards. The platform layer installs them; while none is installed,
// scores go nowhere.
struct KelmoLeaderboard {
  static inline std::shared_ptr<IKelmoLeaderboard> Instance;
};

}  // namespace board
