#pragma once

#include <QPointer>

#include "board/hub/HubCollections.h"

namespace board {

class GatherButtonGroup;

// The main board's production lines: the three groups of line buttons, the one shown, and the
// player's custom spawn-at-once counts.
struct HubLines {
  // The single, triple and deca groups, wired in the scene.
  QPointer<board::GatherButtonGroup> gatherButtonSingleCoreGroup;
  QPointer<board::GatherButtonGroup> gatherButtonTripleCoreGroup;
  QPointer<board::GatherButtonGroup> gatherButtonDecaCoreGroup;
  // One of the three; none until the save system chooses it.
  QPointer<board::GatherButtonGroup> shownGroup;
  QelIntToQelLongDict customSpawnAtOnceDict;
  // Options of the tap.
  bool fastAutoMergerOnlyMode = false;
  bool lowLevelKelmoRemoval = false;
};

}  // namespace board
