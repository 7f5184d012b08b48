/*
 * Multiplies in 128 bits, because three 64-bit factors can exceed 64 bits.
 */
#include "core/tables/CostumeData.h"

namespace core {

UInt128 CostumeData::RicePrice() const {
  return UInt128::FromSigned(ricePriceBase.ToLong()) * UInt128::FromSigned(ricePriceMultiplier.ToLong()) *
         UInt128::FromSigned(ricePriceMultiplier2.ToLong());
}

}  // namespace core
