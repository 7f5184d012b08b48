#pragma once

#include "platform/time/INetworkTime.h"

namespace board {

// What the board reads of the trusted network clock: the live events' windows are judged by it.
using INetworkTime = platform::INetworkTime;

}  // namespace board
