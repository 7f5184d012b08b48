#pragma once

#include <cstdint>

#include "core/numbers/UInt128.h"

namespace board {

// What the board uses of a reward waiting on a plate beside it until the player touches it. Each setter
// also sets the kind and shows its picture.
class IPlatedReward {
 public:
  // Stored as its integer, so the numbers are fixed.
  enum class RewardType : int32_t {
    Rice = 0,
    Gem = 1,
    Kelmo = 2,
    FreeLuckyDrawTicket = 3,
    FreeLuckyDrawRefillTicket = 4,
    FreeLuckyDrawDoubleTicket = 5,
  };

  virtual ~IPlatedReward() = default;

  virtual RewardType Type() const = 0;
  // The item level of a Kelmo reward (1..121, or -1..-11 for a legendary item).
  virtual int Level() const = 0;
  // The amount of every other kind.
  virtual core::UInt128 Amount() const = 0;

  virtual void SetLevel(int level) = 0;
  virtual void SetRice(core::UInt128 amount) = 0;
  virtual void SetGem(core::UInt128 amount) = 0;
  virtual void SetFreeLuckyDrawTicket(core::UInt128 amount) = 0;
  virtual void SetFreeLuckyDrawRefillTicket(core::UInt128 amount) = 0;
  virtual void SetFreeLuckyDrawDoubleTicket(core::UInt128 amount) = 0;
};

}  // namespace board
