#pragma once

#include <QPointF>

#include "core/masked/Masked.h"

namespace board {

// A loot box of either kind on the special-features bar, as the bar that builds and saves it, the
// board that replays time away and the automatic opener see it. Values at or below 0 are the box's own
// to handle.
class ILootBox {
 public:
  virtual ~ILootBox() = default;

  virtual core::QelLong CooltimeRemainMsec() const = 0;
  virtual void SetCooltimeRemainMsec(core::QelLong msec) = 0;
  // The full cooldown; `COOLTIME_DISABLED` marks a disabled box.
  virtual core::QelLong CooltimeTotalMsec() const = 0;
  virtual void SetCooltimeTotalMsec(core::QelLong msec) = 0;
  // Gems paid per opening.
  virtual core::QelLong RewardGem() const = 0;
  virtual void SetRewardGem(core::QelLong gem) = 0;
  // Cooled down and waiting to be opened (the second kind; the first is always ready).
  virtual bool ReadyToOpen() const = 0;
  // The box's open control: the second kind pays and sends its particle, the first starts its recall.
  virtual void Open() = 0;
  // The window point at the box's centre, where the automatic opener walks to.
  virtual QPointF SceneCentre() const = 0;
};

}  // namespace board
