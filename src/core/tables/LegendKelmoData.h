#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"
#include "core/tables/KelmoData.h"

namespace core {

// The table row of one legendary item (row i is level -(i + 1)) and what opens its recipe.
struct LegendKelmoData : KelmoData {
  bool hidden = false;
  QelInt openKelmoLevel;
  QelInt openMahjongLevel;
  QelString detailsText;

  static constexpr auto Fields() {
    return std::tuple_cat(KelmoData::Fields(), std::tuple{
                                                   Field<&LegendKelmoData::hidden>{"hidden"},
                                                   Field<&LegendKelmoData::openKelmoLevel>{"openKelmoLevel"},
                                                   Field<&LegendKelmoData::openMahjongLevel>{"openMahjongLevel"},
                                                   Field<&LegendKelmoData::detailsText>{"detailsText"},
                                               });
  }
};

}  // namespace core
