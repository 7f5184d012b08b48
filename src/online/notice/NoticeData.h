#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "core/codec/Fields.h"
#include "core/util/UDateTime.h"
#include "platform/time/INetworkTime.h"

namespace online {

// The notice last shown and the two live-event multipliers that outlive a session: lucky-draw rice
// rewards and stain gem rewards, each with its UTC window. The hub keeps one and the save stores it. A
// multiplier counts only inside its window and only when it is at least 2.
struct NoticeData {
  std::string title;
  std::string text;  // as fetched
  std::string detailUrl;
  int32_t eventDrawRiceRateRatio = 1;
  int32_t eventStainGemRatio = 1;
  core::UDateTime eventDrawRiceRateRatioBegin;
  core::UDateTime eventDrawRiceRateRatioEnd;
  core::UDateTime eventStainGemRatioBegin;
  core::UDateTime eventStainGemRatioEnd;

  core::DateTime EventDrawRiceRateRatioBegin() const { return eventDrawRiceRateRatioBegin; }
  core::DateTime EventDrawRiceRateRatioEnd() const { return eventDrawRiceRateRatioEnd; }
  core::DateTime EventStainGemRatioBegin() const { return eventStainGemRatioBegin; }
  core::DateTime EventStainGemRatioEnd() const { return eventStainGemRatioEnd; }

  // The multipliers in force at the trusted clock's time; 1 outside their windows.
  int32_t GetEventDrawRiceRateRatio(const platform::INetworkTime* clock) const {
    return EffectiveRatio(clock, eventDrawRiceRateRatio, eventDrawRiceRateRatioBegin, eventDrawRiceRateRatioEnd);
  }
  int32_t GetEventStainGemRatio(const platform::INetworkTime* clock) const {
    return EffectiveRatio(clock, eventStainGemRatio, eventStainGemRatioBegin, eventStainGemRatioEnd);
  }

  // The rule every live-event multiplier follows: it counts while begin <= the trusted time < end, and
  // only from 2 upward. Without a clock only a window that has no begin is open.
  static int32_t EffectiveRatio(const platform::INetworkTime* clock, int32_t stored, core::DateTime begin,
                                core::DateTime end) {
    if (!platform::INetworkTime::EstimatedNetworkTimeInBetween(clock, begin, end)) return 1;
    return stored < 2 ? 1 : stored;
  }

  static constexpr auto Fields() {
    using R = NoticeData;
    return std::tuple{
        core::Field<&R::title>{"title"},
        core::Field<&R::text>{"text"},
        core::Field<&R::detailUrl>{"detailUrl"},
        core::Field<&R::eventDrawRiceRateRatio>{"eventDrawRiceRateRatio"},
        core::Field<&R::eventStainGemRatio>{"eventStainGemRatio"},
        core::Field<&R::eventDrawRiceRateRatioBegin>{"eventDrawRiceRateRatioBegin"},
        core::Field<&R::eventDrawRiceRateRatioEnd>{"eventDrawRiceRateRatioEnd"},
        core::Field<&R::eventStainGemRatioBegin>{"eventStainGemRatioBegin"},
        core::Field<&R::eventStainGemRatioEnd>{"eventStainGemRatioEnd"},
    };
  }
};

}  // namespace online
