#include "minigames/tileentry/MahjongButton.h"

#include "board/hub/KelmoSpawner.h"
#include "engine/Time.h"
#include "minigames/tileentry/MahjongPopupUtil.h"
#include "minigames/tileentry/MahjongStageRecords.h"
#include "shell/sound/Sound.h"
#include "shop/daily/DailyUtil.h"

namespace minigames {

void MahjongButton::Awake() {
  board::IMahjongButton::Instance = this;
}

void MahjongButton::SetButtonActive(bool active) {
  if (buttonActive == active) return;
  buttonActive = active;
  emit changed();
}

void MahjongButton::ShowGuideArrow() {
  if (guideArrow) return;
  guideArrow = true;
  emit changed();
}

void MahjongButton::SetNewIcon(bool shown) {
  if (newImage == shown) return;
  newImage = shown;
  emit changed();
}

void MahjongButton::Update() {
  remainTime -= static_cast<float>(engine::Time::deltaTime);
  if (remainTime > 0) return;
  remainTime = updateIntervalTime;
  board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get();
  if (!hub) return;
  // Without an answer from the clock the time reads as the earliest date, which is never due; a player
  // who has cleared every stage has nothing left to spend coins on.
  const core::DateTime now = networkTime ? networkTime->EstimatedNetworkTime() : core::DateTime::MinValue();
  core::TimeSpan remain;
  const bool due =
      shop::DailyUtil::GetDailyRemainTimeSpan(hub->LastFreeMahjongCoinRefilledTicks().ToLong(), now, remain);
  SetNewIcon(due && hub->MahjongLastClearedStageId().ToInt() < kMahjongStageCount);
}

void MahjongButton::OnClick() {
  shell::Sound::PlayButtonClick();
  // The arrow has shown the way once the player follows it.
  if (guideArrow) {
    guideArrow = false;
    emit changed();
  }
  if (mahjongPopupUtil) mahjongPopupUtil->Open();
}

}  // namespace minigames
