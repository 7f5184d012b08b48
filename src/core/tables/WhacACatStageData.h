/*
 * Describes one whack-a-cat stage as a plain record, with a compile-time table that ties each
 * member to its data key.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "core/codec/Fields.h"
#include "core/masked/Masked.h"

namespace core {

// One stage of the whack-a-cat game: its board, cats, time and price.
struct WhacACatStageData {
  QelInt level;
  QelString title;
  QelInt difficulty1;
  QelInt difficulty2;
  // The two switches are plain bools, so they need these initialisers: without them a
  // default-initialised row would hold indeterminate values.
  bool enableWolf = false;
  bool enableShieldedCat = false;
  QelLong gemPrice;
  QelInt unlockScore;
  QelInt catSpawnCount;
  QelInt totalTimeSec;
  QelInt holeRows;
  QelInt holeColumns;
  QelInt rewardRiceMultiplier;
  QelFloat weakTotalTime;
  QelFloat shieldWeakTotalTime;
  QelFloat holeScale;

  // Pairs each member pointer with its key text, in declaration order. The list is written by
  // hand, so a member added above stays unknown to code that walks Fields() until it gets an entry
  // here, and renaming a key changes which data column it stands for.
  static constexpr auto Fields() {
    return std::tuple{
        Field<&WhacACatStageData::level>{"level"},
        Field<&WhacACatStageData::title>{"title"},
        Field<&WhacACatStageData::difficulty1>{"difficulty1"},
        Field<&WhacACatStageData::difficulty2>{"difficulty2"},
        Field<&WhacACatStageData::enableWolf>{"enableWolf"},
        Field<&WhacACatStageData::enableShieldedCat>{"enableShieldedCat"},
        Field<&WhacACatStageData::gemPrice>{"gemPrice"},
        Field<&WhacACatStageData::unlockScore>{"unlockScore"},
        Field<&WhacACatStageData::catSpawnCount>{"catSpawnCount"},
        Field<&WhacACatStageData::totalTimeSec>{"totalTimeSec"},
        Field<&WhacACatStageData::holeRows>{"holeRows"},
        Field<&WhacACatStageData::holeColumns>{"holeColumns"},
        Field<&WhacACatStageData::rewardRiceMultiplier>{"rewardRiceMultiplier"},
        Field<&WhacACatStageData::weakTotalTime>{"weakTotalTime"},
        Field<&WhacACatStageData::shieldWeakTotalTime>{"shieldWeakTotalTime"},
        Field<&WhacACatStageData::holeScale>{"holeScale"},
    };
  }
};

}  // namespace core
