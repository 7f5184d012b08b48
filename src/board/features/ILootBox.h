#pragma once

#include "core/masked/Masked.h"

namespace board {

// What the board uses of a loot box of either kind: time spent in the background is taken off its
// cooldown. Values at or below 0 are the box's own to handle.
class ILootBox {
 public:
  virtual ~ILootBox() = default;

  virtual core::QelLong CooltimeRemainMsec() const = 0;
  virtual void SetCooltimeRemainMsec(core::QelLong msec) = 0;
};

}  // namespace board
