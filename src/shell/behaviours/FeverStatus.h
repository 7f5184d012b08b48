#pragma once

#include "engine/Published.h"

namespace shell {

// What the interface behaviours ask of the board's fever mode. The fever controller implements it and
// publishes itself in `FeverStatus::Instance`; outside the board, or before that step exists, the
// reference is empty and every behaviour acts as if no fever were on.
class IFeverStatus {
 public:
  virtual ~IFeverStatus() = default;
  // The tapping phase itself.
  virtual bool IsInFever() const = 0;
  // No fever at all: not waiting, not in its banners, not tapping.
  virtual bool IsNoFever() const = 0;
  // A fever waiting for a free moment.
  virtual bool IsPending() const = 0;
  // Hides the parts of the interface that the fever keeps out of the way.
  virtual void DisabledUIStateForFever() = 0;
};

struct FeverStatus {
  static inline engine::Published<IFeverStatus> Instance;
};

}  // namespace shell
