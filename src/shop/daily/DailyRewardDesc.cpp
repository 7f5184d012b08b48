/*
 * Keeps the remaining-time text up to date: UpdateDescState stores a state and a time span, and a
 * routine started in OnEnable counts down from them.
 */
#include "shop/daily/DailyRewardDesc.h"

#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "shop/daily/DailyRewardPopup.h"

namespace shop {

namespace {
constexpr const char* kNextGiftIn = "\\다음 선물까지 {0:D2}:{1:D2}:{2:D2} 남음";
}  // namespace

void DailyRewardDesc::UpdateDescState(EntryState state, core::TimeSpan remain) {
  entryState = state;
  remainTimeSpan = remain;
  // Tick measures the elapsed time from this moment, so it must be set together with
  // remainTimeSpan.
  lastUpdateRealtime = engine::Time::realtimeSinceStartup;
  // Other states leave the text to SetDescText.
  if (state == EntryState::WaitRedeem) {
    UpdateTimeString(remain);
  } else if (state == EntryState::CanRedeem) {
    SetDescText(DailyRewardPopup::WithTwoADayNote("\\획득 가능!"));
  }
}

void DailyRewardDesc::UpdateTimeString(core::TimeSpan t) {
  const int64_t totalSec = t.ticks / core::TimeSpan::kTicksPerSecond;
  // 90061 seconds, a day and 01:01:01, show as 01:01:01.
  const int hours = static_cast<int>(totalSec / 3600 % 24);
  const int minutes = static_cast<int>(totalSec / 60 % 60);
  const int seconds = static_cast<int>(totalSec % 60);
  SetDescText(QString::fromStdString(core::LocalizedTextUtil::Localized(kNextGiftIn, {hours, minutes, seconds})));
}

void DailyRewardDesc::SetDescText(const QString& text) {
  if (dailyDescText == text) return;
  dailyDescText = text;
  emit dailyDescTextChanged();
}

void DailyRewardDesc::OnEnable() {
  StartRoutine(Tick());
}

engine::Routine DailyRewardDesc::Tick() {
  for (;;) {
    co_await engine::RealSeconds(1);
    if (entryState != EntryState::WaitRedeem) continue;
    // Subtracting from the stored span, not from the last shown value, keeps late ticks from
    // adding up.
    const double elapsedSec = engine::Time::realtimeSinceStartup - lastUpdateRealtime;
    const core::TimeSpan left =
        remainTimeSpan - core::TimeSpan{static_cast<int64_t>(elapsedSec * core::TimeSpan::kTicksPerSecond)};
    if (left.ticks <= 0) {
      engine::Log::Error(QStringLiteral("Time is not updating"));
      // The state stays WaitRedeem, so this repeats each second until UpdateDescState brings a new
      // span or state.
      if (popup) popup->TryAgainNetworkTime();
    } else {
      UpdateTimeString(left);
    }
  }
}

}  // namespace shop
