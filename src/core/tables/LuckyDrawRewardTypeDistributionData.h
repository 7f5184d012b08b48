/*
 * Holds one lucky-draw row as masked numbers and lists its members by key in Fields(). The five
 * floats give one figure per prize kind, and the remaining members size the prizes.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"

namespace core {

// The mix and size of the prizes of a freshly filled lucky-draw machine, one row per item level.
struct LuckyDrawRewardTypeDistributionData {
  QelInt level;
  QelFloat rice;
  QelFloat gem;
  QelFloat kelmo;
  QelFloat ticket;
  QelFloat refillTicket;
  // The gem prize is described by a lower and an upper bound in 128-bit integers, while rice and
  // kelmo each have a single multiplier.
  QelUInt128 gemRewardMin;
  QelUInt128 gemRewardMax;
  QelInt riceRewardMultiplier;
  QelInt kelmoRewardMultiplier;

  // Pairs each member with its key. Code that walks this tuple does not see a member left out of
  // it, so a new member needs an entry here as well.
  static constexpr auto Fields() {
    return std::tuple{
        Field<&LuckyDrawRewardTypeDistributionData::level>{"level"},
        Field<&LuckyDrawRewardTypeDistributionData::rice>{"rice"},
        Field<&LuckyDrawRewardTypeDistributionData::gem>{"gem"},
        Field<&LuckyDrawRewardTypeDistributionData::kelmo>{"kelmo"},
        Field<&LuckyDrawRewardTypeDistributionData::ticket>{"ticket"},
        Field<&LuckyDrawRewardTypeDistributionData::refillTicket>{"refillTicket"},
        Field<&LuckyDrawRewardTypeDistributionData::gemRewardMin>{"gemRewardMin"},
        Field<&LuckyDrawRewardTypeDistributionData::gemRewardMax>{"gemRewardMax"},
        Field<&LuckyDrawRewardTypeDistributionData::riceRewardMultiplier>{"riceRewardMultiplier"},
        Field<&LuckyDrawRewardTypeDistributionData::kelmoRewardMultiplier>{"kelmoRewardMultiplier"},
    };
  }
};

}  // namespace core
