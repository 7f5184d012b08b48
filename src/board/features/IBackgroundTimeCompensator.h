#pragma once

#include "core/util/DateTime.h"
#include "engine/Published.h"
#include "platform/services/IPlatformBackgroundTimeCompensator.h"

namespace board {

// What the board and the save's loader ask of the service that replays time spent away: the hub holds
// the game in the background while the application is paused, and the loader hands over the network
// time at which the save was written. The scene registry publishes it; a scene without it replays
// nothing.
class IBackgroundTimeCompensator : public platform::IPlatformBackgroundTimeCompensator {
 public:
  // The trusted time of the save just applied; the date-time minimum when it was written without one.
  virtual void AppendCompensationStartedFrom(core::DateTime beginNetworkTime) = 0;

  static inline engine::Published<IBackgroundTimeCompensator> Instance;
};

}  // namespace board
