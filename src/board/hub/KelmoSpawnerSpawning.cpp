// The main board's spawning: spawn plans, single items, despawning, capacity, new levels and the
// per-level merge switches.
#include "board/hub/KelmoSpawner.h"

namespace board {

namespace {
// The flag arrays hold the normal levels 1..121; other levels have no flag.
bool HasMergeFlag(int level) {
  return level >= 1 && level <= core::DataSet::KelmoDataCount;
}
}  // namespace

// Items come from the item pool, which puts them on the board with their puffs, sounds and counts. A
// board without the pool spawns nothing: a plan spawns no item and a single spawn gives none.

void KelmoSpawner::CollectSpawnNewKelmo(GatherButton*, bool, KelmoSpawnPlanSpan) {}
bool KelmoSpawner::SpawnNewKelmoBatch(KelmoSpawnPlanSpan) {
  return false;
}
Kelmo* KelmoSpawner::SpawnKelmo(int, KelmoSpawnType, int, int, bool) {
  return nullptr;
}
Kelmo* KelmoSpawner::SpawnKelmoAtLocalPos(int, KelmoSpawnType, QVector3D, int, int, bool, bool) {
  return nullptr;
}
void KelmoSpawner::DespawnKelmo(Kelmo*, bool, bool) {}
void KelmoSpawner::EnableKelmoTopping(int, bool) {}
// A new level opens its popup, plays its fanfare and reports its achievements, all of which come
// with the screens and sounds that show them.
void KelmoSpawner::CheckNewLevelKelmo(int, bool) {}
void KelmoSpawner::ShowCannotSpawnKelmoByCapacityWarning(bool) {}

bool KelmoSpawner::CanSpawnKelmo(bool) {
  if (CanSpawnKelmoCount() <= 0) return false;
  SetGuides(false, false);
  return true;
}

int64_t KelmoSpawner::CanSpawnKelmoCount() {
  return MaxSpawnCount() - SpawnCount();
}

// --- per-level merge switches; levels outside 1..121, from a caller or an old save, are ignored ---

void KelmoSpawner::SetSkipAutoMerger(int level, bool b) {
  if (HasMergeFlag(level)) items.skipAutoMergerDict[level - 1] = b;
}

void KelmoSpawner::SetSkipManualMerge(int level, bool b) {
  if (HasMergeFlag(level)) items.skipManualMergeDict[level - 1] = b;
}

bool KelmoSpawner::GetSkipAutoMerger(int level) {
  return HasMergeFlag(level) && items.skipAutoMergerDict[level - 1];
}

bool KelmoSpawner::GetSkipManualMerge(int level) {
  return HasMergeFlag(level) && items.skipManualMergeDict[level - 1];
}

void KelmoSpawner::LoadSkipAutoMergerDict(const LevelFlagDict& dict) {
  for (const auto& [level, value] : dict)
    SetSkipAutoMerger(level, value);
}

void KelmoSpawner::LoadSkipManualMergeDict(const LevelFlagDict& dict) {
  for (const auto& [level, value] : dict)
    SetSkipManualMerge(level, value);
}

namespace {
LevelFlagDict SetFlags(const std::array<bool, core::DataSet::KelmoDataCount>& flags) {
  LevelFlagDict dict;
  for (int i = 0; i < core::DataSet::KelmoDataCount; ++i) {
    if (flags[i]) dict.emplace(i + 1, true);
  }
  return dict;
}
}  // namespace

LevelFlagDict KelmoSpawner::GetSkipAutoMergerDict() {
  return SetFlags(items.skipAutoMergerDict);
}
LevelFlagDict KelmoSpawner::GetSkipManualMergeDict() {
  return SetFlags(items.skipManualMergeDict);
}

}  // namespace board
