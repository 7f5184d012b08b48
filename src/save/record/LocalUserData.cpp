#include "save/record/LocalUserData.h"

#include "core/text/CompositeFormat.h"
#include "core/text/DateTimeFormat.h"

namespace save {

namespace {

// The general date-time text; ticks outside the calendar show as the number they are.
std::string TicksText(int64_t ticks) {
  if (ticks < 0 || ticks > core::DateTime::kMaxTicks) return std::to_string(ticks);
  return core::DateTimeFormat::FormatDateTime(core::DateTime{ticks}, "G");
}

}  // namespace

std::string LocalUserData::ToString() const {
  return core::CompositeFormat("[Local User Data] ID:{0} Created:{1} Last:{2} Name:{3}",
                               {id, TicksText(createdNetworkUtcTicks), TicksText(lastUsedNetworkUtcTicks), name});
}

}  // namespace save
