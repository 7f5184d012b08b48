#pragma once

#include <string>

#include "core/masked/Masked.h"
#include "core/tables/RewardType.h"

namespace core {

// A reward row that the daily rewards and the lab hand out alike.
class IKelmoReward {
 public:
  virtual ~IKelmoReward() = default;
  virtual core::RewardType RewardType() const = 0;
  // Still masked.
  virtual QelInt Amount() const = 0;
  // The plain amount in the big-number notation of the display settings.
  virtual std::string AmountPostfixed() const = 0;
  virtual QelString NotificationDesc() const = 0;

 protected:
  IKelmoReward() = default;
  IKelmoReward(const IKelmoReward&) = default;
  IKelmoReward& operator=(const IKelmoReward&) = default;
};

}  // namespace core
