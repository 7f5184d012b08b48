#pragma once

#include <cstdint>
#include <vector>

#include <QVector3D>

#include "board/hub/HubCollections.h"
#include "board/spawn/KelmoSpawnType.h"
#include "core/numbers/UInt128.h"

class QQmlComponent;
class QQuickItem;
namespace shell {
class ScaleToOne;
}

namespace board {

class IOrderPlateRect;
class IPlatedReward;
class ISpecialFeaturesGroup;
class Kelmo;
class KelmoOrderedSet;

// The board itself: its capacity, the items on it and how they come and go, the per-level merge
// switches, the board-wide switches of the items, the plated rewards, and the parts of the board scene
// that items and features reach through the hub.
class IKelmoItems {
 public:
  virtual ~IKelmoItems() = default;

  // --- progress and capacity ---
  // The highest normal level reached; raised only when a new level appears.
  virtual int LastKelmoLevel() const = 0;
  // Past level 7.
  virtual bool IsLuckyDrawUnlocked() const = 0;
  // Items counted against the capacity; setting it pops and rewrites the capacity counter.
  virtual int SpawnCount() const = 0;
  virtual void SetSpawnCount(int value) = 0;
  // The capacity; setting it pops the counter harder, rewrites it, and blinks it once the save is applied.
  virtual int64_t MaxSpawnCount() const = 0;
  virtual void SetMaxSpawnCount(int64_t value) = 0;
  // The capacity counter's pop effect; may be absent.
  virtual shell::ScaleToOne* SpawnCapacityScaler() const = 0;
  // Room for at least one more item. When there is, it also hides the capacity and merge guides.
  virtual bool CanSpawnKelmo(bool skipErrorOnFalse) = 0;
  // Free capacity, 0 or less when full.
  virtual int64_t CanSpawnKelmoCount() = 0;
  // The board-full toast, then (below level 10) a guide 3 s later.
  virtual void ShowCannotSpawnKelmoByCapacityWarning(bool isWarning) = 0;

  // --- spawning and despawning ---
  // One item at a random place (or its automatic-placement slot); none when it cannot be made.
  virtual Kelmo* SpawnKelmo(int level, KelmoSpawnType spawnType, int batchCurrentIndex, int batchTotalCount,
                            bool omitPlaySound) = 0;
  // One item at a place of the board (y up, origin at the board's centre).
  virtual Kelmo* SpawnKelmoAtLocalPos(int level, KelmoSpawnType spawnType, QVector3D localPos, int batchCurrentIndex,
                                      int batchTotalCount, bool omitPoof, bool omitPlaySound) = 0;
  // Returns an item to the pool; moveOnly keeps it counted (it went onto a plate).
  virtual void DespawnKelmo(Kelmo* kelmo, bool moveOnly, bool intoPot) = 0;
  // A level reached for the first time opens its popup when it was created.
  virtual void CheckNewLevelKelmo(int level, bool created) = 0;
  virtual void EnableKelmoTopping(int level, bool b) = 0;

  // --- the items on the board, from the pool ---
  // All active items in the order they became active.
  virtual const KelmoOrderedSet& GetKelmoList() = 0;
  virtual const KelmoOrderedSet& GetOrderedKelmoList() = 0;
  virtual const KelmoOrderedSet& GetKelmoListByLevel(int level) = 0;
  // Changes with every spawn and despawn, so that callers can cache board queries.
  virtual int64_t LastKelmoPoolerStateCounter() const = 0;
  virtual void FlushInactiveKelmoPool() = 0;
  // Every item back to the pool (before a save's items are respawned).
  virtual void ReturnAllToPool() = 0;
  // Deals the automatic placement's slots to the levels present, highest first.
  virtual void UpdateKelmoLevelSlotDict(int count, LevelSlotDict& kelmoLevelSlotDict) = 0;
  // The active magic pot, or none.
  virtual Kelmo* ActivatedPotKelmo() const = 0;

  // --- per-level merge switches ---
  virtual void SetSkipAutoMerger(int level, bool b) = 0;
  virtual void SetSkipManualMerge(int level, bool b) = 0;
  virtual bool GetSkipAutoMerger(int level) = 0;
  virtual bool GetSkipManualMerge(int level) = 0;
  // The save form: every level whose flag is set, ascending. Loading sets each listed flag.
  virtual void LoadSkipAutoMergerDict(const LevelFlagDict& dict) = 0;
  virtual LevelFlagDict GetSkipAutoMergerDict() = 0;
  virtual void LoadSkipManualMergeDict(const LevelFlagDict& dict) = 0;
  virtual LevelFlagDict GetSkipManualMergeDict() = 0;

  // --- item tuning and board-wide switches ---
  // Time before a freshly spawned item may be merged automatically.
  virtual int KelmoMergeCooltimeTotalMsec() const = 0;
  virtual void SetKelmoMergeCooltimeTotalMsec(int value) = 0;
  // Per-mille speed of items walking to an automatic merge machine's meeting point.
  virtual int AutoMergerMoveSpeed() const = 0;
  virtual void SetAutoMergerMoveSpeed(int value) = 0;
  virtual bool DisableUpdateTalk() const = 0;
  // An option: items stop roaming.
  virtual bool DisableUpdateRoam() const = 0;
  virtual void SetDisableUpdateRoam(bool value) = 0;
  virtual bool DisableUpdateGatherRice() const = 0;
  virtual bool DisableUpdateIncreaseAge() const = 0;
  virtual bool DisableGatherRiceAnim() const = 0;
  // The order area starts no new orders.
  virtual bool DisableKelmoOrder() const = 0;
  // An option: no puff when items spawn.
  virtual void SetHideSpawnEffect(bool value) = 0;
  virtual int SpawnedKelmoLayer() const = 0;
  virtual int DespawnedKelmoLayer() const = 0;

  // --- special items present on the board, set and cleared by the items themselves ---
  virtual bool AutoFeverTouchKelmoSpawned() const = 0;
  virtual void SetAutoFeverTouchKelmoSpawned(bool value) = 0;
  virtual bool AutoFeverTouchKelmo2Spawned() const = 0;
  virtual void SetAutoFeverTouchKelmo2Spawned(bool value) = 0;
  virtual bool FeverFastStartKelmoSpawned() const = 0;
  virtual void SetFeverFastStartKelmoSpawned(bool value) = 0;
  virtual bool AutoFeverStopKelmoSpawned() const = 0;
  virtual void SetAutoFeverStopKelmoSpawned(bool value) = 0;

  // --- plated rewards, waiting beside the board until touched ---
  virtual std::vector<IPlatedReward*> GetPlatedRewardList() = 0;
  virtual void SpawnPlatedKelmo(int level) = 0;
  virtual void SpawnPlatedRice(core::UInt128 amount) = 0;
  virtual void SpawnPlatedGem(core::UInt128 amount) = 0;
  virtual void SpawnPlatedFreeLuckyDrawTicket(core::UInt128 amount) = 0;
  virtual void SpawnPlatedFreeLuckyDrawRefillTicket(core::UInt128 amount) = 0;
  virtual void SpawnPlatedFreeLuckyDrawDoubleTicket(core::UInt128 amount) = 0;

  // --- parts of the board scene ---
  // The area in which items live.
  virtual QQuickItem* SpawnRect() const = 0;
  // The special-features bar and the order area; absent on a board without them.
  virtual ISpecialFeaturesGroup* SpecialFeatureGroup() const = 0;
  virtual IOrderPlateRect* OrderPlateRect() const = 0;
  // Template of the level-1 particle that flies items to the production lines.
  virtual QQmlComponent* KelmoLevel1ParticlePrefab() const = 0;
  // The hidden object that a long shake of a level-1 item reveals.
  virtual QQuickItem* UserEmergency() const = 0;
};

}  // namespace board
