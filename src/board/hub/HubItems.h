#pragma once

#include <array>
#include <string>

#include <QPointer>

#include "board/pool/KelmoOrderedSet.h"
#include "core/masked/Masked.h"
#include "core/tables/DataSet.h"

namespace board {

class Kelmo;
class KelmoPooler;

// The main board's own state: progress, capacity, the per-level merge switches, the item tuning and
// options, the special items present, and what the capacity counter and its guides show.
struct HubItems {
  core::QelInt lastKelmoLevel = 0;
  core::QelInt spawnCount = 0;
  core::QelLong maxSpawnCount = 3;
  // Start scale of the capacity counter's pop effect.
  float spawnCapacityScaleValue = 2.0f;

  // By level index: the level is kept out of automatic merging, and out of manual merging.
  std::array<bool, core::DataSet::KelmoDataCount> skipAutoMergerDict{};
  std::array<bool, core::DataSet::KelmoDataCount> skipManualMergeDict{};

  // Left unset until the save system writes them: they read as the mask.
  core::QelInt kelmoMergeCooltimeTotalMsec;
  core::QelInt autoMergerMoveSpeed;

  // Options.
  bool disableUpdateRoam = false;
  bool hideSpawnEffect = false;

  // Special items present on the board.
  bool autoFeverTouchKelmoSpawned = false;
  bool autoFeverTouchKelmo2Spawned = false;
  bool feverFastStartKelmoSpawned = false;
  bool autoFeverStopKelmoSpawned = false;

  // The item pool, wired in the scene, and the active magic pot it holds, cached every frame.
  QPointer<KelmoPooler> kelmoPooler;
  QPointer<Kelmo> activatedPotKelmo;
  // What the board's queries answer while no pool holds items.
  KelmoOrderedSet noKelmo;

  // The capacity counter and the two guides beside it.
  std::string spawnCountText;
  bool maxSpawnCountGuideArrowEnabled = false;
  bool kelmoMergeGuideEnabled = false;
};

}  // namespace board
