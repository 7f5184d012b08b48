#pragma once

#include <cstdint>

#include "board/hub/HubCollections.h"
#include "board/spawn/KelmoSpawnPlanEntry.h"

namespace board {

class GatherButton;
class GatherButtonGroup;

// The production lines ("cores") and the tap that collects their stock. The board shows one of three
// groups of line buttons (1, 3 or 10); the per-line accessors read the shown group and write every
// group that has the line, so a line keeps its state when the board grows to the next group.
class IKelmoLines {
 public:
  virtual ~IKelmoLines() = default;

  // The group now shown; none before the save is applied.
  virtual board::GatherButtonGroup* GatherButtonGroup() const = 0;
  // The first-tap guide arrow shows while the board is young (at most 5 items, top level 3 or less,
  // fewer than 5 gathered), there is room and line 0 has stock.
  virtual bool GatherButtonGuideArrowEnabled() = 0;
  // A tap spawns only through a ready fast automatic merge machine.
  virtual void SetFastAutoMergerOnlyMode(bool value) = 0;
  // A tap pairs up the board's odd low-level counts.
  virtual bool LowLevelKelmoRemoval() const = 0;
  virtual void SetLowLevelKelmoRemoval(bool value) = 0;
  // The most items one line spawns per tap.
  virtual int64_t SpawnInstanceLimitPerFrame() const = 0;
  // Per line: a spawn-at-once count chosen by the player, overriding the line's own.
  virtual QelIntToQelLongDict& CustomSpawnAtOnceDict() = 0;
  virtual void SetCustomSpawnAtOnceDict(QelIntToQelLongDict value) = 0;

  // --- one line of the shown group; 0 or false without a shown group or past its last line ---
  // Line coreCount - 1 has stock capacity, refill period, spawn-at-once count and level above 0.
  virtual bool IsGatherButtonAtLeastCoreCount(int coreCount) = 0;
  virtual int64_t GetGatherButtonGatherStored(int coreIndex) = 0;
  virtual void SetGatherButtonGatherStored(int coreIndex, int64_t value) = 0;
  // 0 means locked.
  virtual int64_t GetGatherButtonMaxGatherStored(int coreIndex) = 0;
  virtual void SetGatherButtonMaxGatherStored(int coreIndex, int64_t value) = 0;
  virtual int64_t GetGatherButtonGatherRefillRemainUsec(int coreIndex) = 0;
  virtual void SetGatherButtonGatherRefillRemainUsec(int coreIndex, int64_t value) = 0;
  virtual int64_t GetGatherButtonGatherRefillUsec(int coreIndex) = 0;
  virtual void SetGatherButtonGatherRefillUsec(int coreIndex, int64_t value) = 0;
  virtual int64_t GetGatherButtonSpawnAtOnceCount(int coreIndex) = 0;
  virtual void SetGatherButtonSpawnAtOnceCount(int coreIndex, int64_t value) = 0;
  virtual int GetGatherButtonSpawnKelmoLevel(int coreIndex) = 0;
  virtual void SetGatherButtonSpawnKelmoLevel(int coreIndex, int value) = 0;
  // A stopped line keeps refilling but gives nothing; only the shown group's line is written.
  virtual bool GetGatherButtonIsPowerDown(int coreIndex) = 0;
  virtual void SetGatherButtonIsPowerDown(int coreIndex, bool value) = 0;
  // The custom count of the line when it has one, else its own.
  virtual int64_t GetEffectiveSpawnAtOnceCount(int coreIndex) = 0;
  // Sets one line's level, and so its picture.
  virtual void UpdateSpawnKelmoImage(int gatherButtonIndex, int spawnKelmoLevel) = 0;

  // --- the group and the tap ---
  // Advances every refill timer of the shown group (background time, loading).
  virtual void UpdateAllGatherRefillUsec(int64_t usec) = 0;
  // Shows the single group for 1 line or less, the deca group above 3, the triple group otherwise.
  virtual void SetCoreCount(int coreCount) = 0;
  // The first unlock of a line, which may switch to the next group.
  virtual void ProcessFirstTimeCoreIndex(int64_t maxGatherStoredNewValue, int coreIndex) = 0;
  // Adds one line's share of a tap to the plan.
  virtual void CollectSpawnNewKelmo(GatherButton* gatherButton, bool silent, KelmoSpawnPlanSpan spawnPlanList) = 0;
  // Spawns a plan from the highest level down within the free capacity; true when anything spawned.
  virtual bool SpawnNewKelmoBatch(KelmoSpawnPlanSpan spawnPlanList) = 0;
};

}  // namespace board
