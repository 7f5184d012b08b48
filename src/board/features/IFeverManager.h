#pragma once

#include "board/features/FeverPhase.h"
#include "core/numbers/UInt128.h"
#include "shell/behaviours/FeverStatus.h"

namespace board {

// What the board asks of the fever mode: its phase and its length, beyond what the screen's
// behaviours ask of it. The fever controller of the board scene implements it and the scene registry
// publishes it in shell::FeverStatus::Instance; outside the board scene, and before fever mode exists,
// there is none and the board behaves as if no fever were on.
class IFeverManager : public shell::IFeverStatus {
 public:
  virtual FeverPhase Phase() const = 0;
  virtual int FeverDurationMsec() const = 0;
  // Ends a fever of any phase but NoFever at once, without its reward (the fever-stop item's doing).
  virtual void AbortFever() = 0;
  // One fever tap with its flying rice; automaticTouch counts it as a helper's tap, not the player's.
  virtual void GatherRiceWithAnimAllOnFever(bool automaticTouch) = 0;

  bool IsInFever() const final { return Phase() == FeverPhase::InFever; }
  bool IsNoFever() const final { return Phase() == FeverPhase::NoFever; }
  bool IsPending() const final { return Phase() == FeverPhase::Pending; }
  bool IsNoFeverOrPending() const { return Phase() < FeverPhase::Prologue; }
  // A fever video's reward: a fever at once that pays at least the best fever on record.
  virtual void RaiseImmediateFeverByRewardVideo() {}

  // The published fever controller; none outside the board scene.
  static IFeverManager* Current();
  // Its phase; NoFever without one.
  static FeverPhase CurrentPhase();
  // Fever mode opens once the player has passed item level 9.
  static bool IsFeverUnlocked();
  // The rice of one fever tap: three seconds of the whole income, saturating.
  static core::UInt128 GatherPerTouch();
};

}  // namespace board
