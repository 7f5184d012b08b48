#pragma once

#include <vector>

#include "board/features/IAutoMerger.h"
#include "board/features/ILootBox.h"

namespace board {

// What the board uses of the special-features bar beside it, which holds the automatic merge machines
// and the loot boxes. A board without the bar behaves as one with no machine and no box.
class ISpecialFeaturesGroup {
 public:
  virtual ~ISpecialFeaturesGroup() = default;

  // Group size of the fast automatic merge of a tap; below 2 the fast merge is off.
  virtual int FastAutoMergerGatherCount() const = 0;
  // Machines on the bar whose objects still exist.
  virtual int GetAutoMergerCount() const = 0;
  // In creation order.
  virtual std::vector<IAutoMerger*> AutoMergerList() const = 0;
  virtual std::vector<ILootBox*> LootBoxList() const = 0;
  virtual std::vector<ILootBox*> LootBox2List() const = 0;
  // Removes every machine and box (a new player starts without them).
  virtual void DestroyAllFeatures() = 0;
  // Removes every first-kind loot box (the recall takes them all back); machines and the live boxes stay.
  // A bar without first-kind boxes has nothing to remove.
  virtual void DestroyAllLootBox1s() {}
};

}  // namespace board
