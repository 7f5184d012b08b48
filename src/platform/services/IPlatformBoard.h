#pragma once

#include <cstdint>

namespace platform {

// The few facts of the running board that the platform layer reads: whether scores may be reported,
// and what the daily notification names.
class IPlatformBoard {
 public:
  virtual ~IPlatformBoard() = default;

  // Whether a board (the main one, the contest's or the tile game's) runs in this scene; the others
  // answer nothing meaningful without one.
  virtual bool IsPresent() const = 0;
  virtual bool CheatMode() const = 0;
  virtual int64_t LastDailyRewardRedeemedIndex() const = 0;
  // The highest item level reached.
  virtual int LastKelmoLevel() const = 0;
};

}  // namespace platform
