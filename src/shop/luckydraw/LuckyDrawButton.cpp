/*
 * Drives the lucky-draw button: a timed check lights the badge, and taps lead to the machine or
 * open a choice between machine and shop. State changes share one signal, so a listener rereads
 * whichever properties it shows.
 */
#include "shop/luckydraw/LuckyDrawButton.h"

#include "board/hub/KelmoSpawner.h"
#include "core/tables/Data.h"
#include "engine/Time.h"
#include "shell/sound/Sound.h"
#include "shop/daily/DailyUtil.h"
#include "shop/luckydraw/LuckyDrawPopupUtil.h"

namespace shop {

void LuckyDrawButton::SetButtonActive(bool active) {
  if (buttonActive == active) return;
  buttonActive = active;
  // Hiding the button also folds the choice, so it does not reappear open when the button returns.
  if (!active) shopGroupShown = false;
  emit changed();
}

void LuckyDrawButton::ShowGuideArrow() {
  guideArrow = true;
  emit changed();
}

void LuckyDrawButton::SetNewIcon(bool shown) {
  if (newImage == shown) return;
  newImage = shown;
  emit changed();
}

void LuckyDrawButton::Update() {
  // The first update checks at once, because the timer starts at 0. Overshoot is dropped: with 0.5
  // s and frames of 0.2 s the timer runs 0.3, 0.1, -0.1, and the fourth frame checks.
  if (remainTime > 0) {
    remainTime -= static_cast<float>(engine::Time::deltaTime);
    return;
  }
  remainTime = updateIntervalTime;
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  if (!hub) return;
  // Without an answer from the clock the time reads as the earliest date, which is never due.
  const core::DateTime now = networkTime ? networkTime->EstimatedNetworkTime() : core::DateTime::MinValue();
  core::TimeSpan remain;
  SetNewIcon(DailyUtil::GetDailyRemainTimeSpan(hub->LastFreeLuckyDrawTicketRefilledTicks().ToLong(), now, remain));
}

void LuckyDrawButton::OnClick() {
  shell::Sound::PlayButtonClick();
  // The arrow has shown the way once the player follows it.
  if (guideArrow) {
    guideArrow = false;
    emit changed();
  }
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  const bool korean = core::DisplaySettings::Current().CurrentLanguageCode == core::KelmoLanguageCode::Ko;
  // Level 55 still goes straight to the machine; 56 is the first to get the choice.
  if (!korean || !hub || hub->LastKelmoLevel() <= 55) {
    if (luckyDrawPopupUtil) luckyDrawPopupUtil->Open();
    return;
  }
  shopGroupShown = !shopGroupShown;
  emit changed();
}

void LuckyDrawButton::OnClassicClick() {
  shell::Sound::PlayButtonClick();
  shopGroupShown = false;
  emit changed();
  if (luckyDrawPopupUtil) luckyDrawPopupUtil->Open();
}

void LuckyDrawButton::OnShopClick() {
  shell::Sound::PlayButtonClick();
  shopGroupShown = false;
  emit changed();
  if (luckyDrawPopupUtil) luckyDrawPopupUtil->CreateLuckyDrawShopPopup();
}

}  // namespace shop
