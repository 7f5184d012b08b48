/*
 * Runs the cooldown as a routine from Start: each pass stores the new remainder, sets the ready
 * mark, refreshes the displayed copies and sleeps for the interval. The gauge and text read those
 * copies, so a cooldown set from outside shows up at the next refresh.
 */
#include "automation/lootbox/LootBoxBase.h"

#include "engine/Time.h"

namespace automation {

void LootBoxBase::SetRewardGem(core::QelLong gem) {
  rewardGem = gem;
  emit rewardGemChanged();
}

void LootBoxBase::Start() {
  StartRoutine(UpdateCooltime());
}

void LootBoxBase::SetReadyToOpen(bool ready) {
  if (readyToOpen == ready) return;
  readyToOpen = ready;
  emit readyToOpenChanged();
}

engine::Routine LootBoxBase::UpdateCooltime() {
  for (;;) {
    // Tested on each pass, so a box switched off later stops at its next tick. The routine then
    // ends for good.
    if (IsCooltimeDisabled()) {
      // A switched-off box leaves the bar's row; it stays in the bar's lists and in the save.
      if (QQuickItem* widget = Widget()) widget->setVisible(false);
      co_return;
    }
    const LootBoxRules::CooltimeTick tick =
        LootBoxRules::TickCooltime(cooltimeRemainMsec.ToLong(), cooltimeIntervalMsec.ToLong(), AlwaysReady());
    cooltimeRemainMsec = tick.remainMsec;
    SetReadyToOpen(tick.ready);
    if (tick.ready) co_await engine::NextFrame();
    RefreshShown();
    co_await engine::Seconds(static_cast<double>(cooltimeIntervalMsec.ToLong()) / 1000.0);
  }
}

void LootBoxBase::RefreshShown() {
  shownTotalMsec = cooltimeTotalMsec.ToLong();
  shownRemainMsec = cooltimeRemainMsec.ToLong();
  shownText = QString::fromStdString(LootBoxRules::CooltimeText(shownRemainMsec));
  emit shownChanged();
}

}  // namespace automation
