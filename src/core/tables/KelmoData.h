#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"

namespace core {

// The table row of one normal item level (row i is level i + 1); the legendary items and the
// costumes extend it with their own fields after these six.
struct KelmoData {
  QelInt id;
  QelString sprite;
  QelString name;
  QelString desc;
  std::optional<std::vector<QelString>> talk;
  QelLong mutantRevealRewardGem;

  static constexpr auto Fields() {
    return std::tuple{
        Field<&KelmoData::id>{"id"},     Field<&KelmoData::sprite>{"sprite"},
        Field<&KelmoData::name>{"name"}, Field<&KelmoData::desc>{"desc"},
        Field<&KelmoData::talk>{"talk"}, Field<&KelmoData::mutantRevealRewardGem>{"mutantRevealRewardGem"},
    };
  }
};

}  // namespace core
