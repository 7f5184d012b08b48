#pragma once

#include <cstdint>

#include "core/tables/EnumNames.h"

namespace core {

// What a quiz question shows of an item: nothing, a part of it, or one of its lines.
enum class KelmoQuizType : int32_t { None = 0, Part = 1, Talk = 2 };

// The unit of a quiz reward's time value.
enum class QuizRewardTimeUnit : int32_t { Hour = 0, Minute = 1, Second = 2 };

template <>
struct EnumNames<KelmoQuizType> {
  using E = KelmoQuizType;
  static constexpr std::array<std::pair<std::string_view, E>, 3> kNames{{
      {"None", E::None},
      {"Part", E::Part},
      {"Talk", E::Talk},
  }};
};

template <>
struct EnumNames<QuizRewardTimeUnit> {
  using E = QuizRewardTimeUnit;
  static constexpr std::array<std::pair<std::string_view, E>, 3> kNames{{
      {"Hour", E::Hour},
      {"Minute", E::Minute},
      {"Second", E::Second},
  }};
};

}  // namespace core
