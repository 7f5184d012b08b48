// The main board's items as the item pool holds them.
#include "board/hub/KelmoSpawner.h"

namespace board {

// The pool is a scene component of its own. A board without it holds no item: every set is empty,
// the state counter keeps the value a fresh pool starts with, and there is nothing to return or flush.

const KelmoOrderedSet& KelmoSpawner::GetKelmoList() {
  return items.noKelmo;
}
const KelmoOrderedSet& KelmoSpawner::GetOrderedKelmoList() {
  return items.noKelmo;
}
const KelmoOrderedSet& KelmoSpawner::GetKelmoListByLevel(int) {
  return items.noKelmo;
}
int64_t KelmoSpawner::LastKelmoPoolerStateCounter() const {
  return 1;
}
void KelmoSpawner::FlushInactiveKelmoPool() {}
void KelmoSpawner::ReturnAllToPool() {}
// With no item on the board no level gets a slot, and the dictionary stays as it is.
void KelmoSpawner::UpdateKelmoLevelSlotDict(int, LevelSlotDict&) {}
Kelmo* KelmoSpawner::ActivatedPotKelmo() const {
  return nullptr;
}

}  // namespace board
