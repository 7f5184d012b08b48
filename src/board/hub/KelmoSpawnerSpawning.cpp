// The main board's spawning: spawn plans, single items, despawning, capacity, new levels and the
// per-level merge switches.
#include "board/hub/KelmoSpawner.h"

#include <algorithm>

#include "board/achievements/AchievementRecord5.h"
#include "board/effects/PuffPool.h"
#include "board/features/CostumeRules.h"
#include "board/features/IAutoMerger.h"
#include "board/item/Kelmo.h"
#include "board/lines/SpawnPlanRules.h"
#include "board/placement/BoardSpace.h"
#include "board/placement/KelmoAutoPlacementRect.h"
#include "board/pool/KelmoPooler.h"
#include "board/wallet/Saturating.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/KelmoRandom.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "shell/config/ConfigPopup.h"
#include "shell/message/ShortMessage.h"
#include "shell/sound/Sound.h"

namespace board {

namespace {
// The flag arrays hold the normal levels 1..121; other levels have no flag.
bool HasMergeFlag(int level) {
  return level >= 1 && level <= core::DataSet::KelmoDataCount;
}

// Texts of the tap.
constexpr const char* kGatheringRiceText = "\\밥풀을 모으는 중입니다!";
constexpr const char* kGatheringLevelText = "\\{0}을 모으는 중입니다!";
constexpr const char* kNoReadyAutoMergerText = "\\작동 준비된 자동 합치기 기계가 없습니다.";
constexpr const char* kBoardFullText = "\\켈모 최대 수량을 초과했습니다!";
// Below this highest level the board-full toast is followed by a guide.
constexpr int kMergeGuideBelowLevel = 10;
constexpr double kMergeGuideDelaySec = 3;

void ShowToast(const std::string& text, bool isWarning) {
  shell::Toast(QString::fromStdString(text), isWarning);
}

// The localised name of a normal level; empty without the tables.
std::string LevelName(int level) {
  const auto& tables = core::Data::DataSet;
  if (!tables || !tables->KelmoData || level < 1 || tables->KelmoData->size() < static_cast<size_t>(level)) return {};
  return core::LocalizedTextUtil::Localized(tables->GetKelmoData(level)->name);
}
}  // namespace

// --- a tap: each line's share of the plan, then the plan ---

void KelmoSpawner::CollectSpawnNewKelmo(GatherButton* gatherButton, bool silent, KelmoSpawnPlanSpan spawnPlanList) {
  if (!gatherButton) return;
  if (spawnPlanList.empty()) {
    engine::Log::Error(QStringLiteral("levelBuckets is null. Cannot spawn new kelmo!"));
    return;
  }
  CloseAllBigPopups();
  const int level = gatherButton->SpawnKelmoLevel();
  if (gatherButton->GatherStored() <= 0) {
    if (!silent) {
      ShowToast(level == 1 ? core::LocalizedTextUtil::Localized(kGatheringRiceText)
                           : core::LocalizedTextUtil::Localized(kGatheringLevelText, {LevelName(level)}),
                false);
    }
    return;
  }
  if (!CanSpawnKelmo(false)) {
    if (!silent) ShowCannotSpawnKelmoByCapacityWarning(true);
    return;
  }
  // Each line is bounded by the free capacity on its own; the batch then spawns at most that.
  const int64_t count =
      std::min({MaxSpawnCount() - SpawnCount(), GetEffectiveSpawnAtOnceCount(gatherButton->CoreIndex()),
                gatherButton->GatherStored()});

  ISpecialFeaturesGroup* bar = SpecialFeatureGroup();
  if (!bar || bar->FastAutoMergerGatherCount() < 2) {
    CollectSpawnNormally(count, gatherButton, spawnPlanList);
    return;
  }
  for (IAutoMerger* machine : bar->AutoMergerList()) {
    if (!machine || !machine->IsReadyToExecuteMerger()) continue;
    machine->PlayFlashEyelights();
    machine->DecreaseStack();
    machine->RefillCooltime();
    CollectSpawnWithFastAutoMerger(count, gatherButton, spawnPlanList);
    return;
  }
  if (!FastAutoMergerOnlyMode()) {
    CollectSpawnNormally(count, gatherButton, spawnPlanList);
  } else if (!silent) {
    ShowToast(core::LocalizedTextUtil::Localized(kNoReadyAutoMergerText), true);
  }
}

void KelmoSpawner::CollectSpawnNormally(int64_t spawnNewCount, GatherButton* gatherButton,
                                        KelmoSpawnPlanSpan spawnPlanList) {
  const int64_t count = std::min(spawnNewCount, spawnInstanceLimitPerFrame);
  const auto index = static_cast<size_t>(gatherButton->SpawnKelmoLevel() - 1);
  if (index >= spawnPlanList.size()) return;
  spawnPlanList[index].Count += count;
  gatherButton->SetGatherStored(gatherButton->GatherStored() - count);
  if (count != spawnNewCount) {
    engine::Log::Warning(QStringLiteral("Normal spawn count capped from %1 to %2.").arg(spawnNewCount).arg(count));
    // A player who taps for more than a line gives at once is switched to taps through the fast
    // automatic merge machines only, where such counts are merged down into a few items. The option is
    // the settings window's, so that its switch and the save agree; it passes it on to the board.
    if (shell::ConfigPopup* config = shell::ConfigPopup::Instance.Get()) {
      config->SetIsFastAutoMergerOnlyModeOn(true);
    } else {
      SetFastAutoMergerOnlyMode(true);
    }
  }
}

void KelmoSpawner::CollectSpawnWithFastAutoMerger(int64_t spawnNewCount, GatherButton* gatherButton,
                                                  KelmoSpawnPlanSpan spawnPlanList) {
  KelmoSpawnPlan buckets{};
  const int level = gatherButton->SpawnKelmoLevel();
  ISpecialFeaturesGroup* bar = SpecialFeatureGroup();
  const int64_t gatherCount = bar ? bar->FastAutoMergerGatherCount() : 0;
  CalculateFastAutoMerge(level, spawnNewCount, gatherCount, buckets);
  const int64_t consumed = CapFastAutoMergeBuckets(
      buckets, level, spawnInstanceLimitPerFrame,
      [](int bucketLevel, int64_t before, int64_t after) {
        engine::Log::Warning(
            QStringLiteral("Level %1 kelmo spawn count %2 --> %3").arg(bucketLevel).arg(before).arg(after));
      },
      [level](int index) {
        engine::Log::Error(QStringLiteral("Level buckets logic error! levelBuckets[%1] != 0 when SpawnKelmoLevel is %2")
                               .arg(index)
                               .arg(level));
      });
  if (LowLevelKelmoRemoval()) AdjustLevelBucketsToRemoveLowLevelKelmo(buckets);
  gatherButton->SetGatherStored(gatherButton->GatherStored() - consumed);
  if (consumed != spawnNewCount) {
    engine::Log::Warning(
        QStringLiteral("Fast auto merge spawn count capped from %1 to %2.").arg(spawnNewCount).arg(consumed));
  }
  // Every entry is marked, so that what the other lines of the tap add spawns fast-merged too.
  const size_t count = std::min(spawnPlanList.size(), buckets.size());
  for (size_t index = 0; index < count; ++index) {
    spawnPlanList[index].Count += buckets[index].Count;
    spawnPlanList[index].FastAutoMerger = true;
  }
}

void KelmoSpawner::AdjustLevelBucketsToRemoveLowLevelKelmo(KelmoSpawnPlanSpan levelBuckets) {
  board::AdjustLevelBucketsToRemoveLowLevelKelmo(
      levelBuckets, [this](int level) { return static_cast<int64_t>(GetKelmoListByLevel(level).Count()); },
      [this](int level) { return GetSkipAutoMerger(level) || GetSkipManualMerge(level); });
}

bool KelmoSpawner::SpawnNewKelmoBatch(KelmoSpawnPlanSpan spawnPlanList) {
  int highestLevel = 0;
  const int spawned = SpawnPlanHighestFirst(spawnPlanList, CanSpawnKelmoCount(),
                                            [this, &highestLevel](int level, KelmoSpawnType type, int k, int total) {
                                              highestLevel = std::max(highestLevel, level);
                                              SpawnKelmo(level, type, k, total, false);
                                            });
  // A batch checks for a new level at its last member, which is its lowest; a pre-merged tap may also
  // bring a new higher level, which must not go unannounced.
  if (spawned > 0) CheckNewLevelKelmo(highestLevel, true);
  return spawned > 0;
}

// --- the board-full warning and the guide after it ---

void KelmoSpawner::ShowCannotSpawnKelmoByCapacityWarning(bool isWarning) {
  ShowToast(core::LocalizedTextUtil::Localized(kBoardFullText), isWarning);
  if (LastKelmoLevel() < kMergeGuideBelowLevel) StartRoutine(ShowMergeGuideAfterDelay());
}

engine::Routine KelmoSpawner::ShowMergeGuideAfterDelay() {
  co_await engine::Seconds(kMergeGuideDelaySec);
  // A capacity below the number of levels reached leaves no room to climb by merging: upgrade it.
  if (MaxSpawnCount() < LastKelmoLevel() + 1) {
    SetGuides(true, KelmoMergeGuideEnabled());
  } else {
    SetGuides(MaxSpawnCountGuideArrowEnabled(), true);
  }
}

// --- the first appearance of a level ---

void KelmoSpawner::CheckNewLevelKelmo(int level, bool created) {
  if (level > 0) {
    if (level <= LastKelmoLevel()) return;
    SetLastKelmoLevel(level);
    if (!created) return;
    OpenNewKelmoPopup(level, true, 0, nullptr, nullptr, nullptr);
    if (CostumeRules::CostumeFeatureUnlocked(*this) && CostumeRules::FirstCostumeOfLevel(level)) {
      if (bookNewImage) bookNewImage->setVisible(true);
      SetNewCostumeDataFlag(true);
    }
    if (const auto gathered = AchievementGathered()) gathered->SetMaxKelmoLevel(core::UInt128(level));
    UnlockPlatformAchievement("maxKelmoLevel", level);
    shell::Sound::PlayTadaF();
    return;
  }
  if (level == 0) return;
  // A legendary item seen for the first time.
  if (!AtLeastOnceSpawnedLegendKelmoSet().insert(core::QelInt(level)).second) return;
  if (!created) return;
  OpenNewKelmoPopup(level, true, 0, nullptr, nullptr, nullptr);
  shell::Sound::PlayLongTada();
}

// --- single items, from the item pool ---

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

// The puff of an item that arrives or goes into the pot, at a window point; fast-merged items also
// flash their lightning.
void InstantiateSpawnEffect(KelmoSpawnType spawnType, QPointF scenePoint) {
  const QVector3D at(static_cast<float>(scenePoint.x()), static_cast<float>(scenePoint.y()), 0);
  if (PoofPooler* puffs = PoofPooler::Instance.Get()) puffs->Spawn(at, nullptr);
  if (spawnType != KelmoSpawnType::FastAutoMergeNew) return;
  if (PoofLightningPooler* lightning = PoofLightningPooler::Instance.Get()) lightning->Spawn(at, nullptr);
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
  if (!items.hideSpawnEffect && !omitPoof && spawnType != KelmoSpawnType::Load &&
      ShowsSpawnPuff(batchCurrentIndex, batchTotalCount)) {
    if (kelmo->Rt()) InstantiateSpawnEffect(spawnType, BoardSpace::WorldCentre(kelmo->Rt()));
    emit kelmo->appeared();
  }
  return kelmo;
}

void KelmoSpawner::DespawnKelmo(Kelmo* kelmo, bool moveOnly, bool intoPot) {
  if (!kelmo) return;
  if (kelmo->toBeDestroyed) {
    engine::Log::Error(QStringLiteral("Kelmo.toBeDestroyed already set!"));
    return;
  }
  const QPointF at = kelmo->Rt() ? BoardSpace::WorldCentre(kelmo->Rt()) : QPointF();
  if (items.kelmoPooler) items.kelmoPooler->Despawn(kelmo);
  if (intoPot) InstantiateSpawnEffect(KelmoSpawnType::IntoPot, at);
  if (!moveOnly) SetSpawnCount(SpawnCount() - 1);
}

void KelmoSpawner::EnableKelmoTopping(int level, bool b) {
  const std::vector<Kelmo*> ofLevel(GetKelmoListByLevel(level).begin(), GetKelmoListByLevel(level).end());
  for (Kelmo* kelmo : ofLevel)
    kelmo->SetEnableTopping(b);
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
