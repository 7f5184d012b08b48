// The main board's spawning: spawn plans, single items, despawning, capacity, new levels and the
// per-level merge switches.
#include <algorithm>
#include <climits>

#include "board/achievements/AchievementRecord5.h"
#include "board/hub/KelmoSpawner.h"
#include "board/item/Kelmo.h"
#include "board/placement/KelmoAutoPlacementRect.h"
#include "board/pool/KelmoPooler.h"
#include "board/wallet/Saturating.h"
#include "core/util/KelmoRandom.h"
#include "engine/Log.h"
#include "shell/sound/Sound.h"

namespace board {

namespace {
// The flag arrays hold the normal levels 1..121; other levels have no flag.
bool HasMergeFlag(int level) {
  return level >= 1 && level <= core::DataSet::KelmoDataCount;
}
}  // namespace

// Collecting a tap's plan from the production lines, and the board-full warning with its guide, come
// with the production lines and their buttons.
void KelmoSpawner::CollectSpawnNewKelmo(GatherButton*, bool, KelmoSpawnPlanSpan) {}
void KelmoSpawner::ShowCannotSpawnKelmoByCapacityWarning(bool) {}

namespace {

// Spawns that restore or replace items on the board are not new arrivals: a board over its capacity
// (loading, or plates that still hold items) must not lose them, nor a merge its result.
bool SkipsCapacityTest(KelmoSpawnType type) {
  switch (type) {
    case KelmoSpawnType::OrderPlateMove:
    case KelmoSpawnType::Load:
    case KelmoSpawnType::MergeNew:
    case KelmoSpawnType::AutoMergeNew:
    case KelmoSpawnType::CreateNewMutant:
      return true;
    default:
      return false;
  }
}

// Large batches show one puff in 2, 4, 8 or 16 of their members.
bool ShowsSpawnPuff(int batchCurrentIndex, int batchTotalCount) {
  const int every = batchTotalCount > 128  ? 16
                    : batchTotalCount > 64 ? 8
                    : batchTotalCount > 32 ? 4
                    : batchTotalCount > 16 ? 2
                                           : 1;
  return batchCurrentIndex % every == 0;
}

KelmoPooler::SpawnPrefabType PrefabTypeOf(KelmoSpawnType type) {
  switch (type) {
    case KelmoSpawnType::FastAutoMergeNew:
      return KelmoPooler::SpawnPrefabType::ForceLightweightPrefab;
    case KelmoSpawnType::CreateNewMutant:
      return KelmoPooler::SpawnPrefabType::ForceNormalPrefab;
    default:
      return KelmoPooler::SpawnPrefabType::Auto;
  }
}

}  // namespace

bool KelmoSpawner::SpawnNewKelmoBatch(KelmoSpawnPlanSpan spawnPlanList) {
  int64_t total = 0;
  for (const KelmoSpawnPlanEntry& entry : spawnPlanList)
    total += std::max<int64_t>(entry.Count, 0);
  const auto batchTotal = static_cast<int>(std::clamp<int64_t>(std::min(total, CanSpawnKelmoCount()), 0, INT32_MAX));
  // The highest levels first: when the room runs out, the lowest levels are the ones left out.
  int k = 0;
  bool spawned = false;
  for (int index = static_cast<int>(spawnPlanList.size()) - 1; index >= 0; --index) {
    const KelmoSpawnPlanEntry& entry = spawnPlanList[index];
    const KelmoSpawnType type = entry.FastAutoMerger ? KelmoSpawnType::FastAutoMergeNew : KelmoSpawnType::CreateNew;
    for (int64_t n = 0; n < entry.Count; ++n) {
      if (k >= batchTotal) return spawned;
      SpawnKelmo(index + 1, type, k, batchTotal, false);
      spawned = true;
      ++k;
    }
  }
  return spawned;
}

Kelmo* KelmoSpawner::SpawnKelmo(int level, KelmoSpawnType spawnType, int batchCurrentIndex, int batchTotalCount,
                                bool omitPlaySound) {
  QVector3D place;
  const bool split = spawnType == KelmoSpawnType::ManualSplit || spawnType == KelmoSpawnType::AutoSplit;
  const KelmoAutoPlacementRect* placement = KelmoAutoPlacementRect::Instance.Get();
  if (split || !placement || !placement->Activated() || !placement->GetCenterPoint(level, place, true)) {
    const QSizeF area = spawnRect ? spawnRect->size() : QSizeF();
    const auto halfW = static_cast<float>(area.width() / 2);
    const auto halfH = static_cast<float>(area.height() / 2);
    place = {core::KelmoRandom::Range(-halfW, halfW), core::KelmoRandom::Range(-halfH, halfH), 0};
  }
  return SpawnKelmoAtLocalPos(level, spawnType, place, batchCurrentIndex, batchTotalCount, false, omitPlaySound);
}

Kelmo* KelmoSpawner::SpawnKelmoAtLocalPos(int level, KelmoSpawnType spawnType, QVector3D localPos,
                                          int batchCurrentIndex, int batchTotalCount, bool omitPoof,
                                          bool omitPlaySound) {
  const bool last = batchCurrentIndex == batchTotalCount - 1;
  // Later members of a batch skip the test: the batch was sized to the room when it began.
  if (batchCurrentIndex == 0 && !SkipsCapacityTest(spawnType) && !CanSpawnKelmo(false)) {
    engine::Log::Error(QStringLiteral("SpawnKelmoAtLocalPos(): precondition false. Cannot spawn a new kelmo."));
    return nullptr;
  }
  const bool created = CountsAsCreated(spawnType);
  if (created && last) {
    if (!omitPlaySound) shell::Sound::PlayKelmoNew();
    if (spawnType != KelmoSpawnType::FromStashed) {
      if (const auto gathered = AchievementGathered()) {
        gathered->SetKelmoGatherCount(
            SaturatingAdd(gathered->KelmoGatherCount(), core::UInt128(static_cast<uint64_t>(batchTotalCount))));
      }
    }
  }
  Kelmo* kelmo =
      items.kelmoPooler ? items.kelmoPooler->Spawn(level, batchTotalCount, PrefabTypeOf(spawnType)) : nullptr;
  if (!kelmo) {
    engine::Log::Error(QStringLiteral("SpawnKelmoAtLocalPos(): Kelmo pooler returned null. Cannot spawn a new kelmo."));
    return nullptr;
  }
  kelmo->SetLocalPosition(localPos);
  kelmo->ResetRoamingPosition();
  if (last) {
    CheckNewLevelKelmo(kelmo->Level(), created);
    if (RaisesSpawnCount(spawnType)) SetSpawnCount(SpawnCount() + batchTotalCount);
  }
  // The puff itself comes with the board's effects; the item shows its own arrival.
  if (!items.hideSpawnEffect && !omitPoof && spawnType != KelmoSpawnType::Load &&
      ShowsSpawnPuff(batchCurrentIndex, batchTotalCount)) {
    emit kelmo->appeared();
  }
  return kelmo;
}

void KelmoSpawner::DespawnKelmo(Kelmo* kelmo, bool moveOnly, bool) {
  if (!kelmo) return;
  if (kelmo->toBeDestroyed) {
    engine::Log::Error(QStringLiteral("Kelmo.toBeDestroyed already set!"));
    return;
  }
  if (items.kelmoPooler) items.kelmoPooler->Despawn(kelmo);
  if (!moveOnly) SetSpawnCount(SpawnCount() - 1);
}

void KelmoSpawner::EnableKelmoTopping(int level, bool b) {
  const std::vector<Kelmo*> ofLevel(GetKelmoListByLevel(level).begin(), GetKelmoListByLevel(level).end());
  for (Kelmo* kelmo : ofLevel)
    kelmo->SetEnableTopping(b);
}

// A level reached for the first time: its popup and fanfare when it was made on the board, not loaded.
// The book's costume badge and the legends' book entries come with the book.
void KelmoSpawner::CheckNewLevelKelmo(int level, bool created) {
  if (level > 0 && level > LastKelmoLevel()) {
    SetLastKelmoLevel(level);
    if (!created) return;
    OpenNewKelmoPopup(level, true, 0, nullptr, nullptr, nullptr);
    if (const auto gathered = AchievementGathered()) gathered->SetMaxKelmoLevel(core::UInt128(level));
    UnlockPlatformAchievement("maxKelmoLevel", level);
    shell::Sound::PlayTadaF();
    return;
  }
  if (level >= 0) return;
  QelIntSet& seen = AtLeastOnceSpawnedLegendKelmoSet();
  if (!seen.insert(core::QelInt(level)).second) return;
  if (!created) return;
  OpenNewKelmoPopup(level, true, 0, nullptr, nullptr, nullptr);
  shell::Sound::PlayLongTada();
}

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
