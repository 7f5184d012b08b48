#pragma once

#include "core/tables/DataSet.h"

namespace board {

// Every per-level array of the board has one slot per item level: the normal levels 1..121 first,
// then the legendary levels -1..-11. Other levels have no slot (-1).
constexpr int ArrayIndex(int level) {
  if (level >= 1 && level <= core::DataSet::KelmoDataCount) return level - 1;
  if (level <= -1 && level >= -core::DataSet::LegendKelmoDataCount) return core::DataSet::KelmoDataCount - 1 - level;
  return -1;
}

constexpr int ArrayIndexReverse(int arrayIndex) {
  return arrayIndex < core::DataSet::KelmoDataCount ? arrayIndex + 1 : core::DataSet::KelmoDataCount - 1 - arrayIndex;
}

}  // namespace board
