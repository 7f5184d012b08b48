// The main board's items as the item pool holds them.
#include "board/hub/KelmoSpawner.h"
#include "board/item/IPotKelmo.h"
#include "board/item/Kelmo.h"
#include "board/pool/KelmoPooler.h"
#include "engine/Log.h"

namespace board {

namespace {
// The level of the magic pot, the one legendary item that may dim the board.
constexpr int kPotKelmoLevel = -9;
}  // namespace

// The pool is a scene component of its own, wired to the hub. A board without it holds no item: every
// set is empty, the state counter keeps the value a fresh pool starts with, and there is nothing to
// return or flush.

QObject* KelmoSpawner::KelmoPoolerObject() const {
  return items.kelmoPooler;
}

void KelmoSpawner::SetKelmoPoolerObject(QObject* o) {
  items.kelmoPooler = qobject_cast<KelmoPooler*>(o);
  if (o && !items.kelmoPooler) {
    engine::Log::Error(QStringLiteral("kelmoPooler: %1 is not the kind of component this field takes")
                           .arg(QLatin1String(o->metaObject()->className())));
  }
}

const KelmoOrderedSet& KelmoSpawner::GetKelmoList() {
  return GetOrderedKelmoList();
}

const KelmoOrderedSet& KelmoSpawner::GetOrderedKelmoList() {
  return items.kelmoPooler ? items.kelmoPooler->GetActiveKelmoOrderedEnumerator() : items.noKelmo;
}

const KelmoOrderedSet& KelmoSpawner::GetKelmoListByLevel(int level) {
  return items.kelmoPooler ? items.kelmoPooler->GetActiveKelmoEnumeratorByLevel(level) : items.noKelmo;
}

int64_t KelmoSpawner::LastKelmoPoolerStateCounter() const {
  return items.kelmoPooler ? items.kelmoPooler->StateCounter() : 1;
}

void KelmoSpawner::FlushInactiveKelmoPool() {
  if (items.kelmoPooler) items.kelmoPooler->FlushInactivePool();
}

void KelmoSpawner::ReturnAllToPool() {
  if (items.kelmoPooler) items.kelmoPooler->ReturnAllToPool();
}

void KelmoSpawner::UpdateKelmoLevelSlotDict(int count, LevelSlotDict& kelmoLevelSlotDict) {
  if (items.kelmoPooler) items.kelmoPooler->UpdateKelmoLevelSlotDict(count, kelmoLevelSlotDict);
}

// Read straight from the pool's set of its level, which is as cheap as a cached copy and never stale.
Kelmo* KelmoSpawner::ActivatedPotKelmo() const {
  if (!items.kelmoPooler) return nullptr;
  Kelmo* first = items.kelmoPooler->GetActiveKelmoEnumeratorByLevel(kPotKelmoLevel).First();
  return first && dynamic_cast<IPotKelmo*>(first) && first->Activated() ? first : nullptr;
}

}  // namespace board
