// Start-up, frame steps, pause and quit of the main board, its shop-product and quiz cooldowns, and the
// refreshers of the side buttons.
#include "board/hub/KelmoSpawner.h"

#include "board/features/IMahjongButton.h"
#include "engine/Log.h"
#include "shell/config/ConfigPopup.h"

namespace board {

void KelmoSpawner::UpdateShopProductCooltimeTick(int sec) {
  QelIntDict running;
  for (const auto& [id, remainSec] : timers.shopProductCooltimeDict) {
    const core::QelInt left = remainSec - core::QelInt(sec);
    if (left.ToInt() > 0) running.emplace(id, left);
  }
  timers.shopProductCooltimeDict = std::move(running);
  // Rows destroyed with their screen drop out; rows whose cooldown just ended stay, to clear their text.
  std::erase_if(timers.shopProductCooltimeEntryDict, [](const auto& entry) { return !entry.second; });
  UpdateGemShopTabNewImage();
  for (auto& [id, row] : timers.shopProductCooltimeEntryDict) {
    if (IShopProductEntry* entry = row.Get()) entry->RefreshCooltime();
  }
}

void KelmoSpawner::UpdateQuizCooltime(int64_t usec) {
  const auto wholeSec = static_cast<int32_t>(usec / 1'000'000);
  SetQuizCooltimeSec(QuizCooltimeSec() - core::QelInt(wholeSec));
}

void KelmoSpawner::RegisterShopProductCooltime(core::QelInt id, core::QelInt sec, IShopProductEntry* shopProductEntry) {
  timers.shopProductCooltimeDict[id] = sec;
  timers.shopProductCooltimeEntryDict[id].Set(shopProductEntry);
}

void KelmoSpawner::NotifyShopProduct(core::QelInt id, IShopProductEntry* shopProductEntry) {
  if (!timers.shopProductCooltimeDict.contains(id)) return;
  timers.shopProductCooltimeEntryDict[id].Set(shopProductEntry);
}

std::optional<core::QelInt> KelmoSpawner::TryGetShopProductCooltime(core::QelInt id) {
  auto it = timers.shopProductCooltimeDict.find(id);
  if (it == timers.shopProductCooltimeDict.end()) return std::nullopt;
  return it->second;
}

void KelmoSpawner::SetShopProductCooltime(core::QelInt id, core::QelInt sec) {
  auto row = timers.shopProductCooltimeEntryDict.find(id);
  if (row == timers.shopProductCooltimeEntryDict.end() || !row->second) {
    engine::Log::Error(
        QStringLiteral(
            "Try to set shop product cooltime with no shop product entry instance: Shop Product ID = %1, Sec = %2")
            .arg(id.ToInt())
            .arg(sec.ToInt()));
  }
  timers.shopProductCooltimeDict[id] = sec;
}

void KelmoSpawner::ClearShopProductCooltime() {
  timers.shopProductCooltimeDict.clear();
}

void KelmoSpawner::UpdateScreenshotButton() {
  if (screenshotButton) screenshotButton->setVisible(!HideScreenshotButton());
}

// The blur's watchdog follows the settings' option from the board's start.
void KelmoSpawner::UpdateBlurWatchdog() {
  if (shell::ConfigPopup* config = shell::ConfigPopup::Instance.Get())
    config->UpdateBlurWatchdog(config->IsBlurWatchdogOn());
}

// The lucky-draw button shows past level 7. One that is already open at start-up shows quietly; the
// guide arrow points at it only when the level is crossed in play.
void KelmoSpawner::UpdateLuckyDrawButton() {
  ILuckyDrawButton* button = luckyDrawButton.Get();
  if (!button) return;
  const bool wasActive = button->IsButtonActive();
  const bool unlocked = LastKelmoLevel() > 7;
  button->SetButtonActive(unlocked);
  if (!wasActive && popups.isLuckyDrawButtonInit && unlocked) button->ShowGuideArrow();
  popups.isLuckyDrawButtonInit = true;
}

// The tile-game button shows past level 23, quietly when it is already open at start-up and with the
// guide arrow when the level is crossed in play.
void KelmoSpawner::UpdateMahjongButton() {
  IMahjongButton* button = IMahjongButton::Instance.Get();
  if (!button) return;
  const bool wasActive = button->IsButtonActive();
  const bool unlocked = IsMahjongUnlocked();
  button->SetButtonActive(unlocked);
  if (!wasActive && popups.isMahjongButtonInit && unlocked) button->ShowGuideArrow();
  popups.isMahjongButtonInit = true;
}

// The settings row of the slow lucky draw shows only while the draw runs faster than normal.
void KelmoSpawner::UpdateLuckyDrawFast() {
  if (shell::ConfigPopup* config = shell::ConfigPopup::Instance.Get()) config->UpdateLuckyDrawSlowToggleState();
}

}  // namespace board
