#pragma once

#include <map>

#include "board/features/IShopProductEntry.h"
#include "board/hub/HubCollections.h"
#include "board/hub/InterfaceRef.h"
#include "core/masked/Masked.h"

namespace board {

// The main board's shop-product cooldowns: seconds left per product id (saved), and the shop row to
// refresh per product id (not saved; rows destroyed with their screen drop out).
struct HubTimers {
  QelIntDict shopProductCooltimeDict;
  std::map<core::QelInt, InterfaceRef<IShopProductEntry>> shopProductCooltimeEntryDict;
};

}  // namespace board
