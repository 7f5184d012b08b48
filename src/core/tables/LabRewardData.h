/*
 * Defines a lab reward row that is both a plain record, listed by Fields(), and an IKelmoReward,
 * whose getters return those same members. Callers holding the interface therefore see the current
 * values.
 */
#pragma once

#include <tuple>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"
#include "core/tables/IKelmoReward.h"
#include "core/tables/RewardType.h"

namespace core {

// A reward that the lab researches in place of a legendary item.
struct LabRewardData : IKelmoReward {
  QelInt id;
  // The core:: prefix is needed because the member function RewardType hides the enum's name
  // inside this struct. The braces start the value at 0, which is Rice.
  core::RewardType rewardType{};
  QelString desc;
  QelString notificationDesc;
  QelInt amount;
  QelString sprite;

  core::RewardType RewardType() const override { return rewardType; }
  QelInt Amount() const override { return amount; }
  std::string AmountPostfixed() const override;
  QelString NotificationDesc() const override { return notificationDesc; }

  static constexpr auto Fields() {
    return std::tuple{
        Field<&LabRewardData::id>{"id"},         Field<&LabRewardData::rewardType>{"rewardType"},
        Field<&LabRewardData::desc>{"desc"},     Field<&LabRewardData::notificationDesc>{"notificationDesc"},
        Field<&LabRewardData::amount>{"amount"}, Field<&LabRewardData::sprite>{"sprite"},
    };
  }
};

}  // namespace core
