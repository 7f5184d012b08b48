#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"
#include "core/tables/OrderData.h"

namespace core {

// An order template of the table "OrderData", and the current order kept in the save.
struct OrderData2 {
  QelInt id = QelInt(0);
  // One plate per positive entry.
  std::optional<std::vector<QelInt>> level;
  // The template is drawn while the highest item level lies in this range, both ends included.
  QelInt minKelmoLevel;
  QelInt maxKelmoLevel;
  QelLong rewardGem;
  QelInt timeLimitSec;
  QelInt weight;
  // The order's picture pulses while the order runs.
  bool blink = false;

  // Takes an order of the first schema; an absent one or one with id 0 or below changes nothing.
  // `blink` keeps its value.
  void LoadFrom(const OrderData* old);

  static constexpr auto Fields() {
    return std::tuple{
        Field<&OrderData2::id>{"id"},
        Field<&OrderData2::level>{"level"},
        Field<&OrderData2::minKelmoLevel>{"minKelmoLevel"},
        Field<&OrderData2::maxKelmoLevel>{"maxKelmoLevel"},
        Field<&OrderData2::rewardGem>{"rewardGem"},
        Field<&OrderData2::timeLimitSec>{"timeLimitSec"},
        Field<&OrderData2::weight>{"weight"},
        Field<&OrderData2::blink>{"blink"},
    };
  }
};

}  // namespace core
