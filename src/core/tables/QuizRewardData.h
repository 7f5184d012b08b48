/*
 * Holds one quiz reward row, whose granted time is split into a number and a unit, and lists its
 * members by key in Fields().
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"
#include "core/tables/QuizEnums.h"

namespace core {

// A quiz reward threshold and the time it grants.
struct QuizRewardData {
  QelInt level;
  QelInt threshold;
  bool shouldBeEqual = false;
  // Starts as Hour, the unit with value 0. A timeRewardValue of 30 means thirty minutes only when
  // this is Minute.
  QuizRewardTimeUnit timeUnit = {};
  QelInt timeRewardValue;

  static constexpr auto Fields() {
    return std::tuple{
        Field<&QuizRewardData::level>{"level"},
        Field<&QuizRewardData::threshold>{"threshold"},
        Field<&QuizRewardData::shouldBeEqual>{"shouldBeEqual"},
        Field<&QuizRewardData::timeUnit>{"timeUnit"},
        Field<&QuizRewardData::timeRewardValue>{"timeRewardValue"},
    };
  }
};

}  // namespace core
