#pragma once

#include <cstdint>

#include "core/tables/ShopProductData.h"

namespace shop {

class IShopTabs;

// What a purchase needs of the shop row that asked for it: the product it shows, the popup that filled
// it (absent for a row shown elsewhere) and its cooldown, which lives in the hub under the product's id.
class IShopRow {
 public:
  virtual ~IShopRow() = default;

  virtual const core::ShopProductData& Product() const = 0;
  virtual IShopTabs* Popup() const = 0;
  // Starts a cooldown of `sec` seconds for the product and refreshes the row.
  virtual void SetCooltime(int64_t sec) = 0;
};

}  // namespace shop
