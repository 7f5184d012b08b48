#pragma once

#include "board/hub/KelmoSpawner.h"
#include "platform/services/IPlatformBoard.h"

namespace app {

// The board's facts for the platform layer, read from the published hub at each call.
class PlatformBoardReadings final : public platform::IPlatformBoard {
 public:
  bool IsPresent() const override { return board::KelmoSpawner::Instance.Get() != nullptr; }
  bool CheatMode() const override { return IsPresent() && board::KelmoSpawner::Instance->CheatMode(); }
};

}  // namespace app
