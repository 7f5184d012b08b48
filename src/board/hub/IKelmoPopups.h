#pragma once

#include <cstdint>
#include <string_view>

#include <QList>

#include "core/util/ActionQueueContext.h"

class QQuickItem;
namespace core {
struct LabRewardData;
struct LegendKelmoData;
}  // namespace core
namespace progression {
class CostumeEntry;
class KelmoBookEntry;
class LegendKelmoEntry;
}  // namespace progression

namespace board {

class INewKelmoPopup;

// The screens around the board that the hub keeps track of: the registry of open popups, the badges
// and side buttons and the options that refresh them, the queue of start-up dialogs, and the side
// services (screenshots, platform achievements, revealed mutant looks).
class IKelmoPopups {
 public:
  virtual ~IKelmoPopups() = default;

  // --- popups ---
  virtual INewKelmoPopup* NewKelmoPopup() const = 0;
  virtual void OpenNewKelmoPopup(int level, bool first, int costumeId, progression::CostumeEntry* currentCostumeEntry,
                                 progression::LegendKelmoEntry* currentLegendKelmoEntry,
                                 progression::KelmoBookEntry* currentKelmoBookEntry) = 0;
  // At least one big popup is registered.
  virtual bool IsBigPopupOpened() const = 0;
  // A big popup, a small popup or a generic big popup is open; automatic spawning and the start of a
  // fever wait while it is.
  virtual bool IsAnyPopupOpen() const = 0;
  // Set by popups as they close, cleared as they open.
  virtual void SetIsBigPopupClosingTargeted(bool value) = 0;
  // Registers a big popup after closing every other one.
  virtual void OpenBigPopup(QQuickItem* bigPopup) = 0;
  virtual void CloseBigPopup(QQuickItem* bigPopup) = 0;
  virtual void CloseAllPopups() = 0;
  virtual void UpdateDailyRewardAllButtonStates() = 0;
  virtual void UpdateDailyRewardPopup() = 0;
  virtual void OpenLabEnterConfirmPopup(const core::LegendKelmoData& targetKelmoData) = 0;
  virtual void OpenLabEnterConfirmPopup(const core::LabRewardData& targetLabRewardData) = 0;
  // Queued start-up dialogs run one after another once the board has started.
  virtual void AddActionAtStart(core::ActionQueueContext::Action action) = 0;
  // Canvases hidden when the save cannot be read at all.
  virtual QList<QQuickItem*> CriticalErrorHiddenCanvasList() const = 0;

  // --- badges, buttons and the options that refresh them ---
  // The 'new' badge of the achievements button.
  virtual QQuickItem* AchievementNewImage() const = 0;
  // Show the merge-protection switches in the item detail popup; setting refreshes them.
  virtual bool ShowNoMerge() const = 0;
  virtual void SetShowNoMerge(bool value) = 0;
  // Badge the ready rewarded videos too; setting refreshes the gem-shop badge.
  virtual bool RewardVideoNewImage() const = 0;
  virtual void SetRewardVideoNewImage(bool value) = 0;
  virtual void SetHideScreenshotButton(bool value) = 0;
  // Slow lucky-draw animation; setting refreshes the settings row.
  virtual void SetLuckyDrawSlow(bool value) = 0;
  // Tells the idle blur that the screen was touched.
  virtual void UpdateLastTouchTime() = 0;

  // --- side services ---
  virtual void ShareScreenshot() = 0;
  // Reports the platform achievements of a group that the value reaches; nothing in cheat mode.
  virtual void UnlockPlatformAchievement(std::string_view achievementGroup, int64_t newValue) = 0;
  // Records a revealed mutant look; true when it is new. Levels 1..121, ids 1..32, else std::out_of_range.
  virtual bool SetMutantBitfield(int level, int mutantId) = 0;
  virtual int GetMutantRevealCount(int level) = 0;
  virtual void UpdateCompletedMutantResearchLeaderboard() = 0;
};

}  // namespace board
