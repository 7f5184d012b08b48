#pragma once

#include <optional>
#include <vector>

#include "board/features/IOrderPlate.h"
#include "core/tables/OrderData2.h"

namespace board {

// What the board uses of the order area above it. A board without the area behaves as one where no
// order is running.
class IOrderPlateRect {
 public:
  virtual ~IOrderPlateRect() = default;

  // An order is running and its plates take items.
  virtual bool Running() const = 0;
  // The plates of the running order, in plate order.
  virtual std::vector<IOrderPlate*> OrderPlateList() const = 0;
  // After a plate was loaded: pays and clears the order once every plate is loaded in time.
  virtual void CheckAllLoaded() = 0;

  // --- what the save keeps of the order, and what the loader gives back ---
  // The order's panel is up: from the order's start until its plates have left.
  virtual bool Showing() const = 0;
  // The shown order was completed; its plates' items are used up.
  virtual bool Fulfilled() const = 0;
  // The shown order, or none.
  virtual std::optional<core::OrderData2> OrderData() const = 0;
  virtual int OrderRemainSec() const = 0;
  // One loaded flag per plate, in plate order.
  virtual std::vector<bool> LoadedList() const = 0;
  // Shows an order with its plates loaded as the flags say (none for a new order) and the time left.
  virtual void LoadOrder(const core::OrderData2& order, const std::vector<bool>* loaded, int remainSec) = 0;
  // Ends the running order at once; loaded items go back to the board.
  virtual void TerminateOrder() = 0;
};

}  // namespace board
