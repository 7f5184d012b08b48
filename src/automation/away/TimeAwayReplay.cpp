/*
 * Passes one span of time to the board hub's timers, one call for each kind of timer.
 */
#include "automation/away/TimeAwayReplay.h"

#include <algorithm>
#include <limits>

#include "board/hub/IKelmoSpawner.h"

namespace automation {

void ReplayTimeAway(board::IKelmoSpawner& hub, int64_t usec) {
  hub.UpdateAllGatherRefillUsec(usec);
  hub.UpdateLootBoxCooltimeUsec(usec);
  hub.UpdateLootBox2CooltimeUsec(usec);
  // The division drops the fraction: 2,999,999 µs reaches the shop as 2 seconds.
  const int64_t wholeSec = usec / 1'000'000;
  hub.UpdateShopProductCooltimeTick(static_cast<int>(
      std::clamp<int64_t>(wholeSec, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
  hub.UpdateAutoMergerCooltimeUsec(usec);
  hub.UpdateQuizCooltime(usec);
}

}  // namespace automation
