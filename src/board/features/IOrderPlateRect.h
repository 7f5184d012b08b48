#pragma once

#include <vector>

#include "board/features/IOrderPlate.h"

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
  // Ends the running order at once, unpaid, as a time-out does (the order canceller's doing).
  virtual void TerminateOrder() = 0;
};

}  // namespace board
