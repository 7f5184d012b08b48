#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <QPointer>
#include <QQuickItem>
#include <QSizeF>

#include "board/hub/HubCollections.h"
#include "board/pool/KelmoOrderedSet.h"
#include "board/pool/KelmoPoolIndex.h"
#include "core/tables/DataSet.h"
#include "engine/Component.h"

namespace board {

class Kelmo;

// The item pool of a board: items leave the board into a stack of their level and come back from it,
// so that merges and taps rarely create or destroy scene objects. It also keeps the active items, all
// together in the order they became active and by level, which is how the game enumerates the board.
// Declared inside the item that holds the board's items; copies are made under that item.
class KelmoPooler : public engine::Component {
  Q_OBJECT
  // The rectangle the items roam in; the items' holder when unset.
  Q_PROPERTY(QQuickItem* roamingRect MEMBER roamingRect)

 public:
  // Which template to make an item from when the stack of its level is empty.
  enum class SpawnPrefabType { Auto = 0, ForceLightweightPrefab = 1, ForceNormalPrefab = 2 };
  // Boards and batches of more items than this make new items lightweight.
  static constexpr int kLightweightThreshold = 15;
  static constexpr int kArrayCount = core::DataSet::TotalKelmoDataCount;

  explicit KelmoPooler(QObject* parent = nullptr);
  ~KelmoPooler() override;

  static int ArrayIndex(int level) { return board::ArrayIndex(level); }
  static int ArrayIndexReverse(int arrayIndex) { return board::ArrayIndexReverse(arrayIndex); }
  // "kelm_lightweight" for a normal level asked lightweight, else "kelm_{level - 1:D2}".
  static QString GetKelmoPrefabName(int level, bool useLightweightKelmoPrefab);

  // An active item of the level, from its stack or newly made; none when its template is missing.
  Kelmo* Spawn(int level, int batchTotalCount, SpawnPrefabType spawnPrefabType);
  // Back onto the stack of its level.
  void Despawn(Kelmo* kelmo);
  void ReturnAllToPool();
  // Destroys every pooled item; the next spawns make new ones.
  void FlushInactivePool();

  const KelmoOrderedSet& GetActiveKelmoOrderedEnumerator() const { return activeKelmoSet; }
  const KelmoOrderedSet& GetActiveKelmoEnumeratorByLevel(int level) const;
  const std::array<KelmoOrderedSet, kArrayCount>& ActiveKelmoSetByLevel() const { return activeKelmoSetByLevel; }
  // Pooled items of a level, for tests and the benchmark.
  size_t InactiveCount(int level) const;
  int64_t StateCounter() const { return stateCounter; }
  void SetStateCounter(int64_t value) { stateCounter = value; }
  // Logs an error when an active item is not activated.
  void CheckActiveKelmoOrderedInvariant() const;
  // For the normal levels from the top down, each level on the board gets the next slot.
  void UpdateKelmoLevelSlotDict(int totalSlots, LevelSlotDict& kelmoLevelSlotDict) const;

  // The item under which items live: the pool's own scene object.
  QQuickItem* Holder() const;

  QPointer<QQuickItem> roamingRect;

 protected:
  void Awake() override;

 private:
  Kelmo* Create(int level, bool lightweight);
  void Prepare(Kelmo* kelmo);
  // Items keep their board positions when the holder changes size.
  void KeepBoardPositions();

  KelmoOrderedSet activeKelmoSet;
  std::array<KelmoOrderedSet, kArrayCount> activeKelmoSetByLevel;
  std::array<std::vector<QPointer<Kelmo>>, kArrayCount> inactiveKelmoPool;
  int64_t stateCounter = 0;
  KelmoOrderedSet noKelmo;
  QSizeF lastHolderSize;
};

}  // namespace board
