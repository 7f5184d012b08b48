#pragma once

#include <string>
#include <tuple>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"

namespace board {

// The saved state of one production line. The save record keeps one per line; a new record is all
// zeros and running, which is also how the lines beyond the shown group read.
struct KelmoCoreData {
  core::QelLong gatherStored = 0;
  core::QelLong maxGatherStored = 0;  // 0: the line is locked
  core::QelLong gatherRefillRemainUsec = 0;
  core::QelLong gatherRefillUsec = 0;
  core::QelLong spawnAtOnceCount = 0;  // the most items one tap takes from this line
  core::QelInt spawnKelmoLevel = 0;    // 0 or less: the line makes nothing
  bool isPowerDown = false;            // stopped by the player: it refills but gives nothing

  static constexpr auto Fields() {
    return std::tuple{
        core::Field<&KelmoCoreData::gatherStored>{"gatherStored"},
        core::Field<&KelmoCoreData::maxGatherStored>{"maxGatherStored"},
        core::Field<&KelmoCoreData::gatherRefillRemainUsec>{"gatherRefillRemainUsec"},
        core::Field<&KelmoCoreData::gatherRefillUsec>{"gatherRefillUsec"},
        core::Field<&KelmoCoreData::spawnAtOnceCount>{"spawnAtOnceCount"},
        core::Field<&KelmoCoreData::spawnKelmoLevel>{"spawnKelmoLevel"},
        core::Field<&KelmoCoreData::isPowerDown>{"isPowerDown"},
    };
  }

  // "[Kelmo Core Data] Gather:3/3 Refill:0/20000000us SpawnAtOnce:1 SpawnLevel:1 IsPowerDown:False"
  std::string ToString() const;
};

}  // namespace board
