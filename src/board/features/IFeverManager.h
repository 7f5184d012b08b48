#pragma once

#include "board/features/FeverPhase.h"
#include "core/numbers/UInt128.h"
#include "engine/Published.h"

namespace board {

// What the board asks of the fever mode. The fever controller of the board scene implements it and the
// scene registry publishes it; outside the board scene, and before fever mode exists, there is none and
// the board behaves as if no fever were on.
class IFeverManager {
 public:
  virtual ~IFeverManager() = default;

  virtual FeverPhase Phase() const = 0;
  virtual int FeverDurationMsec() const = 0;
  // Hides the parts of the screen that a fever keeps out of the way.
  virtual void DisabledUIStateForFever() = 0;

  bool IsInFever() const { return Phase() == FeverPhase::InFever; }
  bool IsNoFever() const { return Phase() == FeverPhase::NoFever; }
  bool IsPending() const { return Phase() == FeverPhase::Pending; }
  bool IsNoFeverOrPending() const { return Phase() < FeverPhase::Prologue; }

  static inline engine::Published<IFeverManager> Instance;

  // The phase of the published controller; NoFever without one.
  static FeverPhase CurrentPhase();
  // Fever mode opens once the player has passed item level 9.
  static bool IsFeverUnlocked();
  // The rice of one fever tap: three seconds of the whole income, saturating.
  static core::UInt128 GatherPerTouch();
};

}  // namespace board
