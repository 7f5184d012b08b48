/*
 * Writes a production line's saved state as one line of readable text.
 */
#include "board/lines/KelmoCoreData.h"

#include "core/text/CompositeFormat.h"

namespace board {

std::string KelmoCoreData::ToString() const {
  // The arguments must keep the order of the placeholders {0} to {6}.
  return core::CompositeFormat(
      "[Kelmo Core Data] Gather:{0}/{1} Refill:{2}/{3}us SpawnAtOnce:{4} SpawnLevel:{5} IsPowerDown:{6}",
      {gatherStored.ToLong(), maxGatherStored.ToLong(), gatherRefillRemainUsec.ToLong(), gatherRefillUsec.ToLong(),
       spawnAtOnceCount.ToLong(), spawnKelmoLevel.ToInt(), isPowerDown});
}

}  // namespace board
