/*
 * Builds a save record either with starting values and the device time, or cleared for a reader to
 * fill.
 */
#include "save/record/KelmoSaveData2.h"

#include <chrono>

#include "core/util/DateTime.h"

namespace save {

namespace {

int64_t DeviceUtcNowTicks() {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  return core::DateTime::FromUnixMilliseconds(ms).ticks;
}

}  // namespace

KelmoSaveData2::KelmoSaveData2() : savedAtUtcTicks(DeviceUtcNowTicks()) {}

KelmoSaveData2 KelmoSaveData2::ZeroBits() {
  KelmoSaveData2 data;
  core::ForEachField<KelmoSaveData2>([&](size_t, auto field) {
    using V = typename decltype(field)::Value;
    field.Of(data) = V{};
  });
  // Fields() does not list these three, so the loop above misses them. Empty braces give zero
  // bits, where 0 would be stored masked.
  data.autoMergerCooltimeRemainMsec = {};
  data.gatherRefillRemainSec = {};
  data.lootBoxCooltimeRemainMsec = {};
  return data;
}

}  // namespace save
