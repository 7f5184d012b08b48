#pragma once

#include <tuple>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"
#include "core/tables/IKelmoReward.h"
#include "core/tables/RewardType.h"

namespace core {

// One day of the daily-reward calendar; row i is day i + 1.
struct DailyRewardData : IKelmoReward {
  QelInt day;
  core::RewardType rewardType{};
  QelString desc;
  QelString notificationDesc;
  QelInt amount;
  QelString sprite;
  bool hidden = false;
  // False in the table; a stashed copy sets it once used.
  bool stashedRedeemed = false;

  core::RewardType RewardType() const override { return rewardType; }
  QelInt Amount() const override { return amount; }
  std::string AmountPostfixed() const override;
  QelString NotificationDesc() const override { return notificationDesc; }

  static constexpr auto Fields() {
    return std::tuple{
        Field<&DailyRewardData::day>{"day"},       Field<&DailyRewardData::rewardType>{"rewardType"},
        Field<&DailyRewardData::desc>{"desc"},     Field<&DailyRewardData::notificationDesc>{"notificationDesc"},
        Field<&DailyRewardData::amount>{"amount"}, Field<&DailyRewardData::sprite>{"sprite"},
        Field<&DailyRewardData::hidden>{"hidden"}, Field<&DailyRewardData::stashedRedeemed>{"stashedRedeemed"},
    };
  }
};

}  // namespace core
