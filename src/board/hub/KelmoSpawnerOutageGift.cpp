/*
 * Pays players a one-time gift of rice and gems for an advertising outage. CheckAdOutageGift uses
 * up a pending flag, then decides from the play log and the play time whether the gift is owed.
 * AddAdOutageGift books both amounts as pending and queues start actions in order: a notice, the
 * rice claim, the gem claim and a thank-you. Each action opens the same shared dialog and must
 * call ExecuteNext on the queue, or the actions behind it never run.
 */
#include <algorithm>

#include <QDateTime>

#include "board/features/IFeverManager.h"
#include "board/hub/KelmoSpawner.h"
#include "board/wallet/ClaimFlight.h"
#include "board/wallet/Saturating.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "online/playlog/KelmoLogManager.h"
#include "platform/services/IPlatformConfirmPopup.h"
#include "shell/dialog/ConfirmPopup.h"

namespace board {

namespace {

// Players who were already playing before this day, or who have played for more than this long, are
// owed the gift.
constexpr int kOutageDayYear = 2019, kOutageDayMonth = 7, kOutageDayDay = 25;
// The test is strict: 6000 seconds (100 minutes) is not enough, 6001 is.
constexpr int kLongPlaySec = 6000;
// The gift pays an hour of fever and an hour of fever videos.
constexpr int64_t kGiftHourSec = 3600;
// Ticks of 1970-01-01 00:00:00 UTC.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

QString Text(const char* reference) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference));
}

// May be null, so callers test the result each time they ask for it.
platform::IPlatformConfirmPopup* Dialog() {
  return shell::ConfirmPopup::Instance.Get();
}

// Closes the claim dialog and hands back its claim picture, where the reward flies from.
QObject* CloseClaimDialog() {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  // Fetched while the dialog is still open; null without a dialog.
  QObject* claimImage = dialog ? dialog->ClaimImageGameObject() : nullptr;
  if (dialog) dialog->Close();
  return claimImage;
}

// Whether the play log began before the outage, in the device's own time zone.
bool PlayedBeforeTheOutage() {
  const std::vector<online::KelmoLogEntry> first = online::KelmoLogManager::Read(0, 0, 1);
  // An empty log proves no early start, so the play time alone then decides.
  if (first.empty()) {
    engine::Log::Error(QStringLiteral("First Log Time (Local): *** Log Empty ***"));
    return false;
  }
  // A tick is 100 ns, so 10,000 make a millisecond: 10,000,000 ticks past the epoch give 1000 ms,
  // or 00:00:01 UTC.
  const QDateTime utc = QDateTime::fromMSecsSinceEpoch((first.front().ticks - kUnixEpochTicks) / 10'000, Qt::UTC);
  const QDateTime outageDay(QDate(kOutageDayYear, kOutageDayMonth, kOutageDayDay), QTime(0, 0), Qt::LocalTime);
  return utc.toLocalTime() < outageDay;
}

}  // namespace

void KelmoSpawner::CheckAdOutageGift() {
  if (!AdOutageGiftPending()) return;
  // Cleared before the tests, so a player who fails them is not tested again and one who passes is
  // not paid twice.
  SetAdOutageGiftPending(false);
  const int playTimeSec = PlayTimeSec().ToInt();
  if (PlayedBeforeTheOutage() || playTimeSec > kLongPlaySec) AddAdOutageGift();
}

void KelmoSpawner::AddAdOutageGift() {
  // Booked as pending at once, so that a save made before the claims keeps them.
  const IFeverManager* fever = IFeverManager::Current();
  // The cast drops the fraction, so 2500 ms counts as 2 seconds. Without a fever manager the rice
  // gift is zero.
  const int64_t feverSec = fever ? static_cast<int64_t>(static_cast<float>(fever->FeverDurationMsec()) / 1000.0f) : 0;
  // A fever of 30 seconds gives 30 * 30 * 2 * 3600 = 6,480,000 times the gather per touch.
  // Clamping at zero keeps a negative duration from turning into a huge unsigned number.
  const core::UInt128 feverRice =
      SaturatingMultiply(IFeverManager::GatherPerTouch(),
                         core::UInt128(static_cast<uint64_t>(std::max<int64_t>(0, feverSec) * 30 * 2 * kGiftHourSec)));
  AddPendingRice(feverRice);
  // The fever video pays the video gems once: an hour of them.
  const int64_t gem = VideoAdRewardGem().ToLong() * kGiftHourSec;
  // A video reward of 5 gems books 18,000; a negative one books none.
  AddPendingFreeGem(core::UInt128(static_cast<uint64_t>(std::max<int64_t>(0, gem))));

  AddActionAtStart([](const std::shared_ptr<core::ActionQueueContext>& queue) {
    platform::IPlatformConfirmPopup* dialog = Dialog();
    // Without a dialog no callback would ever come, so the action moves the queue on itself.
    if (!dialog) return queue->ExecuteNext(), void();
    dialog->Open(Text("\\$광고 장애 보상 안내$"), [queue] { queue->ExecuteNext(); });
  });
  // The amount is captured by value because the action outlives this call.
  AddActionAtStart([feverRice](const std::shared_ptr<core::ActionQueueContext>& queue) {
    platform::IPlatformConfirmPopup* dialog = Dialog();
    if (!dialog) return queue->ExecuteNext(), void();
    dialog->OpenRiceClaimPopup(
        Text("\\$광고 장애 보상 에너지$"),
        QStringLiteral("+") + QString::fromStdString(core::LocalizedTextUtil::Postfixed(feverRice)),
        [feverRice, queue] {
          QObject* claimImage = CloseClaimDialog();
          // Looked up at claim time instead of capturing this, so a claim without a hub skips the
          // animated payout and still advances the queue.
          IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
          if (hub && feverRice != core::UInt128())
            hub->IncreaseRiceAnimated(feverRice,
                                      LaunchClaimIcon(*hub, claimImage, QStringLiteral("Sprites/Icons/rice_claim")),
                                      online::KelmoLogEntry::Type::RiceAddFeverReward, 0);
          queue->ExecuteNext();
        },
        Text("\\확인"), platform::Header::Normal, -1);
  });
  AddActionAtStart([gem](const std::shared_ptr<core::ActionQueueContext>& queue) {
    platform::IPlatformConfirmPopup* dialog = Dialog();
    if (!dialog) return queue->ExecuteNext(), void();
    dialog->OpenGemClaimPopup(
        Text("\\$광고 장애 보상 보석$"),
        QStringLiteral("+") + QString::fromStdString(core::LocalizedTextUtil::Postfixed(
                                  core::UInt128(static_cast<uint64_t>(std::max<int64_t>(0, gem))))),
        [gem, queue] {
          QObject* claimImage = CloseClaimDialog();
          IKelmoSpawner* hub = KelmoSpawner::Instance.Get();
          // The signed amount is tested here, since only the booked and displayed values were
          // clamped.
          if (hub && gem > 0)
            hub->IncreaseGemAnimated(gem, LaunchClaimIcon(*hub, claimImage, QStringLiteral("Sprites/Icons/gem_claim")),
                                     online::KelmoLogEntry::Type::GemAddRewardVideo, 0);
          queue->ExecuteNext();
        },
        Text("\\확인"), platform::Header::Normal, -1);
  });
  AddActionAtStart([](const std::shared_ptr<core::ActionQueueContext>& queue) {
    platform::IPlatformConfirmPopup* dialog = Dialog();
    if (!dialog) return queue->ExecuteNext(), void();
    dialog->Open(Text("\\언제나 켈모나라를 플레이 해 주셔서 고맙습니다."), [queue] {
      // Closed before the queue advances, so that a following action finds the shared dialog free.
      if (platform::IPlatformConfirmPopup* open = Dialog()) open->Close();
      queue->ExecuteNext();
    });
  });
}

}  // namespace board
