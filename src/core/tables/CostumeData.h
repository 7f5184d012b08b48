#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"
#include "core/numbers/UInt128.h"
#include "core/tables/KelmoData.h"

namespace core {

// A costume that dresses the item of `level`; the six item fields describe the costume itself.
struct CostumeData : KelmoData {
  QelInt level;
  QelLong ricePriceBase;
  QelLong ricePriceMultiplier;
  QelLong ricePriceMultiplier2;
  bool hidden = false;
  QelInt unlockLevel;

  // The three price factors, each widened with its sign, multiplied exactly; throws OverflowError
  // past 2^128 - 1.
  UInt128 RicePrice() const;

  static constexpr auto Fields() {
    return std::tuple_cat(KelmoData::Fields(), std::tuple{
                                                   Field<&CostumeData::level>{"level"},
                                                   Field<&CostumeData::ricePriceBase>{"ricePriceBase"},
                                                   Field<&CostumeData::ricePriceMultiplier>{"ricePriceMultiplier"},
                                                   Field<&CostumeData::ricePriceMultiplier2>{"ricePriceMultiplier2"},
                                                   Field<&CostumeData::hidden>{"hidden"},
                                                   Field<&CostumeData::unlockLevel>{"unlockLevel"},
                                               });
  }
};

}  // namespace core
