#pragma once

#include <vector>

#include <QList>
#include <QPointer>
#include <QQuickItem>

#include "core/util/ActionQueueContext.h"

namespace board {

// The main board's registry of open popups, its start-up dialogs, and the options and button states of
// the screens around the board.
struct HubPopups {
  // Big popups registered as open, in opening order.
  std::vector<QPointer<QQuickItem>> openedBigPopups;
  bool isBigPopupClosingTargeted = false;
  // Actions run one after another once the board has started.
  std::vector<core::ActionQueueContext::Action> pendingActionListAtStart;

  // Options.
  bool showNoMerge = false;
  bool rewardVideoNewImage = false;
  bool hideScreenshotButton = false;
  bool luckyDrawSlow = true;

  // Set by the first refresh of each button; its guide arrow shows only when it unlocks during play.
  bool isLuckyDrawButtonInit = false;
  bool isMahjongButtonInit = false;
};

}  // namespace board
