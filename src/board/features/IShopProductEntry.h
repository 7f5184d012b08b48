#pragma once

namespace board {

// What the hub uses of one row of the shop: a row whose product has a running cooldown is refreshed
// every second.
class IShopProductEntry {
 public:
  virtual ~IShopProductEntry() = default;

  // Shows the remaining cooldown while it runs, clears it once it has ended, and refreshes the badge.
  virtual void RefreshCooltime() = 0;
};

}  // namespace board
