#pragma once

#include <array>
#include <string>

#include "board/hub/HubCollections.h"
#include "board/hub/IKelmoWallet.h"
#include "core/masked/Masked.h"
#include "core/numbers/UInt128.h"
#include "core/tables/DataSet.h"
#include "core/util/DateTime.h"
#include "core/util/UDateTime.h"

namespace board {

// The main board's rice and gems, its income and the per-level records, with the counters' texts.
struct HubWallet {
  core::QelUInt128 rice = 0;
  core::QelUInt128 pendingRice = 0;
  core::QelUInt128 freeGem = 0;
  core::QelUInt128 pendingFreeGem = 0;
  core::QelUInt128 paidGem = 0;

  // Income per second of one item, by level index.
  std::array<core::UInt128, core::DataSet::KelmoDataCount> kelmoRiceGatheringListByLevel{};
  core::UInt128 kelmoRiceGatheringAmountPerSec;  // what the items on the board earn
  core::UInt128 bonusRiceGatheringAmountPerSec;  // what the bought upgrades earn
  core::QelLong kelmoGatherRiceUpgradePortionMultiplier = 1;
  core::QelLong kelmoOrderRewardGemMultiplier = 1;
  core::QelLong freeLuckyDrawGemMultiplier = 1;
  // By level: upgrades bought.
  QelIntDict kelmoUpgradeCount;
  IKelmoWallet::KelmoMaxAgeArray kelmoMaxAge{};

  // The live event's ratio and window; the window starts empty, at the earliest date-time.
  int eventRiceRateRatio = 1;
  core::UDateTime eventRiceRateRatioBegin = core::ParseNetworkTimeUtc("0000-01-01T00:00:00Z");
  core::UDateTime eventRiceRateRatioEnd = core::ParseNetworkTimeUtc("0000-01-01T00:00:00Z");

  // Seconds to the next income credit and the next core-efficiency computation; both start due.
  float nextGatherRiceRemainTime = 0;
  float nextUpdateCoreEfficiencyRemainTime = 0;
  core::QelInt coreEfficiencyKelmoLevel = 0;

  // Start scales of the counters' pop effects.
  float riceScaleValue = 2.0f;
  float gemScaleValue = 2.0f;

  // What the counters show.
  std::string riceText;
  std::string riceRateText;
  std::string bonusRiceRateText;
  std::string eventRiceRateRatioText;
  bool eventRiceRateRatioVisible = false;
  std::string gemText;
};

}  // namespace board
