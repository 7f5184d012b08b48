/*
 * Runs a fever, a short spell in which presses anywhere on the screen earn rice, from the draw
 * that starts it to the claim of its bonus. LotteryCoro waits for a win, then StartFeverCoro, a
 * timed wait and StopFeverCoro carry phase_ from NoFever through Pending, Prologue, InFever and
 * Epilogue and back. Update counts taps only in InFever, while WrapUpFever restores interface,
 * music and autosave whether the fever ends normally, is aborted or its component is disabled. The
 * income and touch counts outlive that wrap-up, because ShowRewardPopup turns them into the bonus
 * that ClaimReward pays.
 */
#include "automation/fever/FeverManager.h"

#include <algorithm>

#include "automation/fever/FeverReward.h"
#include "board/hub/KelmoSpawner.h"
#include "board/wallet/Saturating.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "core/util/KelmoRandom.h"
#include "engine/Input.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "online/notice/NoticeData.h"
#include "platform/device/Vibration.h"
#include "save/autosave/AutoSaver.h"
#include "shell/behaviours/Motion.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ShortMessage.h"
#include "shell/sound/Sound.h"

namespace automation {

using board::FeverPhase;

namespace {

// Looked up afresh at each use and possibly null, so callers check it before reaching for the
// board.
board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

QString Text(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

QString Postfixed(core::UInt128 amount) {
  return QString::fromStdString(core::LocalizedTextUtil::Postfixed(amount));
}

// The name of the first-anniversary costume in the player's language.
std::string FirstAnniversaryCostumeName() {
  constexpr int kFirstAnniversaryCostumeId = 33;
  // Without loaded tables, or without a row of this id, the name is empty and the popup text is
  // still built.
  if (!core::Data::DataSet || !core::Data::DataSet->CostumeData) return {};
  for (const core::CostumeData& costume : *core::Data::DataSet->CostumeData)
    if (costume.id.ToInt() == kFirstAnniversaryCostumeId) return core::LocalizedTextUtil::Localized(costume.name);
  return {};
}

void SetAutoSave(bool on) {
  if (save::AutoSaver* saver = save::AutoSaver::Instance) saver->SetAutoSaveState(on);
}

// Records keep 128-bit counts while a fever counts in int; a larger count becomes INT32_MAX
// instead of wrapping to a negative number.
int ClampedCount(core::UInt128 count) {
  return count > core::UInt128(static_cast<uint64_t>(INT32_MAX)) ? INT32_MAX : static_cast<int>(count.Native());
}

// The touches that began this frame, or the mouse press when there were none: a touch screen also
// reports each touch as a mouse press, and one press is one tap.
int NewPressesThisFrame() {
  int touches = 0;
  for (const engine::Input::Touch& t : engine::Input::Touches()) {
    if (t.phase == engine::Input::TouchPhase::Began) ++touches;
  }
  if (touches > 0) return touches;
  return engine::Input::GetMouseButtonDown(0) ? 1 : 0;
}

}  // namespace

FeverManager::FeverManager(QObject* parent) : engine::Component(parent) {}

FeverManager::~FeverManager() {
  // A scene torn down in the middle of the tapping must hand the next one a working interface.
  if (phase_ == FeverPhase::InFever) engine::Input::SetUiDispatchEnabled(true);
}

// --- steps ---

void FeverManager::Awake() {
  if (feverAlert) feverAlert->setVisible(false);
}

void FeverManager::OnEnable() {
  lotteryRoutine_ = StartRoutine(LotteryCoro());
}

void FeverManager::OnDisable() {
  // Leaving the scene in the middle of a fever must not leave the game deaf to the interface.
  if (phase_ != FeverPhase::NoFever) WrapUpFever();
}

void FeverManager::Update() {
  if (phase_ != FeverPhase::InFever) return;
  // Two fingers landing in one frame are two taps, each paid in full, though both are reported at
  // the same mouse position.
  for (int presses = NewPressesThisFrame(); presses > 0; --presses) {
    GatherRiceWithAnimAllOnFever(false);
    const QPointF at = engine::Input::MousePosition();
    emit tappedAt(at.x(), at.y());
  }
  const double dt = engine::Time::deltaTime;
  double velocity = flashVelocity_;
  const double flash = shell::motion::SmoothDamp(flash_, 0, velocity, kFlashSmoothTimeSec, dt);
  const double eventFlash = shell::motion::SmoothDamp(eventFlash_, 0, velocity, kFlashSmoothTimeSec, dt);
  flashVelocity_ = static_cast<float>(velocity);
  SetFlash(flash, eventFlash);
  // A start time of 0 means the opening banner is still up: taps already count, but the remaining
  // share stays at 1.
  if (tappingStartTime_ > 0) {
    const double elapsed = engine::Time::time - tappingStartTime_;
    // With a duration of 15000 ms and 6 s elapsed this gives 1 - 6000 / 15000 = 0.6. The floor of
    // 1 keeps a zero duration from dividing by zero, and the clamp holds the share at 0 once time
    // is up.
    SetRemainingShare(std::clamp(1 - elapsed * 1000 / std::max(1, feverDurationMsec), 0.0, 1.0));
  }
}

// --- routines ---

engine::Routine FeverManager::LotteryCoro() {
  // Without a hub the lottery ends instead of polling for one; it is started again only by the
  // next OnEnable or AbortFever.
  if (!Hub()) co_return;
  for (;;) {
    // Set again after each fever, so the interval to the next draw runs from the end of the last
    // one and not from its start.
    lotteryWaitStartTime_ = engine::Time::time;
    co_await engine::Until([this] { return LotteryWaitEnded(); });
    co_await StartFeverAndStopCoro();
  }
}

// The lottery's wait condition, which also changes state: it uses up the immediate request and
// restarts the interval after a lost draw. A second waiter calling it would take wins away from
// the first.
bool FeverManager::LotteryWaitEnded() {
  // Locked, the wait's start stays put, so a draw may follow at once after the unlock.
  if (!IsFeverUnlocked()) return false;
  // A requested fever skips both the interval and the draw, but still has to pass the unlock check
  // above.
  if (immediateFever_) {
    immediateFever_ = false;
    return true;
  }
  if (engine::Time::time - lotteryWaitStartTime_ <= kLotteryIntervalSec) return false;
  if (core::KelmoRandom::Range(0, kLotteryOutOf) < feverProb) return true;
  lotteryWaitStartTime_ = engine::Time::time;
  return false;
}

engine::Routine FeverManager::StartFeverAndStopCoro() {
  co_await StartFeverCoro();
  // A start refused because another is still pending or counting down returns with the phase short
  // of InFever, and then there is nothing to time or stop here.
  if (phase_ != FeverPhase::InFever) co_return;
  // The banner "Fever Time!!!" is over; the tapping time counts from here.
  tappingStartTime_ = engine::Time::time;
  // Read once, so a change of feverDurationMsec during the tapping does not move the end of this
  // fever.
  const double durationSec = feverDurationMsec / 1000.0;
  // A whack-a-cat game that starts meanwhile cuts the tapping short.
  co_await engine::Until([this, durationSec] {
    return engine::Time::time - tappingStartTime_ >= durationSec || (whacACatMinigame && whacACatMinigame->IsPlaying());
  });
  co_await StopFeverCoro();
}

engine::Routine FeverManager::StartFeverCoro() {
  if (phase_ != FeverPhase::NoFever) {
    engine::Log::Warning(QStringLiteral("Overlapped StartFeverCoro() detected."));
    co_return;
  }
  // Set before the wait below, so that a second start arriving meanwhile is turned away by the
  // check above instead of queueing another fever.
  SetPhase(FeverPhase::Pending);
  while (!CanPendOrStartNewFever()) {
    if (feverAlert) feverAlert->setVisible(true);
    co_await engine::Seconds(kPendingCheckSec);
  }

  if (feverAlert) feverAlert->setVisible(false);
  // From here on the interface is hidden and autosave is off; both come back through WrapUpFever,
  // so a new way out of the fever has to pass through it.
  DisabledUIStateForFever();
  SetAutoSave(false);
  board::IKelmoSpawner* hub = Hub();
  if (modalBannerPopup) {
    platform::Action fastforward;
    const std::shared_ptr<board::AchievementRecord5> record = hub ? hub->AchievementGathered() : nullptr;
    // Skipping ahead pays by the record, so it is offered only when the maximum was guaranteed,
    // the needed costume is owned and a record with at least one touch exists. Otherwise the
    // action stays empty and only the cancel callback is set.
    if (guaranteeMaxFeverRiceIncome_ && FeverTimeFastforwardEnabled() && record && record->FeverTouchCount() != 0)
      fastforward = [this] { OnFeverTimeFastforward(); };
    modalBannerPopup->ShowCancelButton([this] { OnFeverTimeCancel(); }, std::move(fastforward));
  }
  if (hub) hub->FlushInactiveKelmoPool();
  // Must come before VibrateOnFever, which does nothing outside the Prologue.
  SetPhase(FeverPhase::Prologue);
  VibrateOnFever();
  // Counts 3, 2, 1, or just 1 with the fast-start item; a missing hub gives the full count. Each
  // step lasts kCountdownShowSec plus kCountdownGapSec.
  for (int n = hub && hub->FeverFastStartKelmoSpawned() ? 1 : 3; n > 0; --n) {
    SetCountdown(n);
    if (modalBannerPopup) {
      co_await modalBannerPopup->ShowAndWait(CountdownTitle(n), kCountdownShowSec);
      modalBannerPopup->Close();
    } else {
      co_await engine::Seconds(kCountdownShowSec);
    }
    co_await engine::Seconds(kCountdownGapSec);
  }
  SetCountdown(0);

  // Tapping begins: from here every press anywhere is a tap, and no control answers.
  engine::Input::SetUiDispatchEnabled(false);
  if (modalBannerPopup) modalBannerPopup->HideCancelButton();
  // The tally is cleared here rather than at the end of a fever, since the reward popup still
  // reads it after WrapUpFever.
  feverRiceIncome_ = 0;
  touchCount_ = 0;
  automaticTouchCount_ = 0;
  tappingStartTime_ = 0;
  SetRemainingShare(1);
  // No tap happened; this tells listeners once that the counts went back to zero.
  emit tapped(false);
  // Entered before the banner, so presses made while it shows are paid too, on top of the timed
  // tapping.
  SetPhase(FeverPhase::InFever);
  if (feverGroup) feverGroup->Open();
  if (shell::Sound* sound = shell::Sound::Instance.Get()) sound->PlayFeverBgm();
  shell::Toast(Text("\\마구마구 터치하세요~~~"));
  if (modalBannerPopup) {
    co_await modalBannerPopup->ShowAndWait(Text("\\피버 타임!!!"), kStartBannerSec);
    modalBannerPopup->Close();
  } else {
    co_await engine::Seconds(kStartBannerSec);
  }
}

// Ends the tapping, shows the closing banner and moves on to the reward. A second call finds the
// phase already at Epilogue and returns, so one fever is not rewarded twice by overlapping stops.
engine::Routine FeverManager::StopFeverCoro() {
  if (phase_ != FeverPhase::InFever) co_return;
  flashVelocity_ = 0;
  SetFlash(0, 0);
  SetRemainingShare(0);
  // Leaving InFever stops Update from counting presses, while controls stay unresponsive until
  // WrapUpFever, after the banner.
  SetPhase(FeverPhase::Epilogue);
  const bool oldInteractable = !mainCanvasGroup || mainCanvasGroup->Interactable();
  board::IKelmoSpawner* hub = Hub();
  const double bannerSec = hub && hub->FeverFastStartKelmoSpawned() ? kFastEndBannerSec : kEndBannerSec;
  if (modalBannerPopup) {
    modalBannerPopup->HideCancelButton();
    co_await modalBannerPopup->ShowAndWait(Text("\\피버 타임 종료"), static_cast<float>(bannerSec));
  } else {
    co_await engine::Seconds(bannerSec);
  }
  // Has to precede the popup: until input dispatch is on again, its claim button could not be
  // pressed.
  WrapUpFever();
  ShowRewardPopup(oldInteractable, false);
}

// --- entry points ---

void FeverManager::StartFever() {
  StartRoutine(StartFeverCoro());
}

void FeverManager::StartFeverAndStop() {
  StartRoutine(StartFeverAndStopCoro());
}

void FeverManager::StopFever() {
  if (phase_ == FeverPhase::InFever) StartRoutine(StopFeverCoro());
}

// The two flags live differently: the immediate request is used up by the next lottery check while
// unlocked, the guarantee by the next reward popup.
void FeverManager::RaiseImmediateFeverByRewardVideo() {
  immediateFever_ = true;
  guaranteeMaxFeverRiceIncome_ = true;
}

// Ends a fever in any phase without a reward. Stopping all routines also kills the lottery, which
// is why it is started anew; without that no further fever would be drawn.
void FeverManager::AbortFever() {
  StopAllRoutines();
  WrapUpFever();
  lotteryRoutine_ = StartRoutine(LotteryCoro());
  SetAutoSave(true);
}

bool FeverManager::CanPendOrStartNewFever() const {
  const board::IKelmoSpawner* hub = Hub();
  if (!hub) return false;
  if (whacACatMinigame && whacACatMinigame->IsOpen()) return false;
  const board::IOrderPlateRect* orders = hub->OrderPlateRect();
  if (orders && orders->Running()) return false;
  if (!IsFeverUnlocked()) return false;
  // Pending has to pass as well, because StartFeverCoro asks this from inside its own pending wait
  // and would otherwise never leave it.
  if (phase_ != FeverPhase::NoFever && phase_ != FeverPhase::Pending) return false;
  return !hub->IsAnyPopupOpen();
}

bool FeverManager::FeverTimeFastforwardEnabled() {
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return false;
  const auto& costumes = hub->PurchasedCostumeList();
  return std::ranges::any_of(costumes, [](const core::QelInt& id) { return id.ToInt() == kFastforwardCostumeId; });
}

// Worked out at each call, so the countdown title, a tap's flash and the reward may see different
// ratios if the event begins or ends during a fever.
int FeverManager::EventFeverRiceRateRatio() const {
  return online::NoticeData::EffectiveRatio(networkTime.Get(), eventFeverRiceRateRatio_, eventBegin_, eventEnd_);
}

// --- taps ---

void FeverManager::GatherRiceWithAnimAllOnFever(bool automaticTouch) {
  const core::UInt128 perTouch = GatherPerTouch();
  if (board::IKelmoSpawner* hub = Hub()) hub->AddRiceSafe(perTouch);
  feverRiceIncome_ = board::SaturatingAdd(feverRiceIncome_, perTouch);
  if (touchCount_ < INT32_MAX) ++touchCount_;
  if (automaticTouch && automaticTouchCount_ < INT32_MAX) ++automaticTouchCount_;
  shell::Sound::PlayButtonClick();
  // Outside an event the current event flash is passed back unchanged, so one still fading is not
  // cut off.
  SetFlash(1, EventFeverRiceRateRatio() > 1 ? 3 : eventFlash_);
  emit tapped(automaticTouch);
}

// --- the interface during a fever ---

void FeverManager::DisabledUIStateForFever() {
  SetUiShown(false);
}

// Showing sets alpha to 1 and input on instead of restoring earlier values, so only groups that
// are normally fully visible and responsive belong in these lists.
void FeverManager::SetUiShown(bool shown) {
  preventInputCanvasGroupList.ForEach([shown](shell::CanvasGroup* g) { g->SetBlocksRaycasts(shown); });
  alphaZeroCanvasGroupList.ForEach([shown](shell::CanvasGroup* g) { g->SetAlpha(shown ? 1 : 0); });
  graphicRaycasterList.ForEach([shown](QQuickItem* item) { item->setEnabled(shown); });
}

void FeverManager::VibrateOnFever() {
  const board::IKelmoSpawner* hub = Hub();
  // The fever-stop item is about to call the fever off; no reason to shake the phone.
  if (hub && hub->AutoFeverStopKelmoSpawned()) return;
  if (phase_ != FeverPhase::Prologue) return;
  if (platform::Vibration* vibration = platform::Vibration::Instance) vibration->Vibrate();
}

// May run in any phase, even before the interface was hidden, so it sets each state outright. It
// leaves the income and touch counts alone for the reward that may follow.
void FeverManager::WrapUpFever() {
  engine::Input::SetUiDispatchEnabled(true);
  flashVelocity_ = 0;
  SetFlash(0, 0);
  SetCountdown(0);
  SetRemainingShare(0);
  if (feverGroup) feverGroup->Close();
  if (modalBannerPopup) {
    modalBannerPopup->Close();
    modalBannerPopup->HideCancelButton();
  }
  SetUiShown(true);
  SetPhase(FeverPhase::NoFever);
  // Only fever music is replaced: after a cancel during the countdown the normal music is still
  // playing and must not restart.
  if (shell::Sound* sound = shell::Sound::Instance.Get();
      sound && sound->CurrentBgmType() == shell::Sound::BgmType::Fever)
    sound->PlayNormalBgm();
  if (feverAlert) feverAlert->setVisible(false);
  SetAutoSave(true);
}

// The guarantee flag is left set, as only a computed reward clears it; a cancelled fever passes it
// on to the next.
void FeverManager::OnFeverTimeCancel() {
  shell::Toast(Text("\\피버 타임을 취소했습니다."));
  AbortFever();
}

// Stops the countdown, then puts the record's numbers in place of a played tally, so that the
// popup handles them like the result of real tapping.
void FeverManager::OnFeverTimeFastforward() {
  shell::Toast(Text("\\최고기록 기준으로 에너지를 받습니다."));
  AbortFever();
  board::IKelmoSpawner* hub = Hub();
  if (const std::shared_ptr<board::AchievementRecord5> record = hub ? hub->AchievementGathered() : nullptr) {
    feverRiceIncome_ = record->FeverRiceIncome();
    touchCount_ = ClampedCount(record->FeverTouchCount());
    automaticTouchCount_ = ClampedCount(record->FeverAutomaticTouchCount());
  }
  ShowRewardPopup(!mainCanvasGroup || mainCanvasGroup->Interactable(), true);
}

// --- the reward ---

void FeverManager::ShowRewardPopup(bool oldInteractable, bool fastforward) {
  shell::Sound::PlayJingleAchievement();
  board::IKelmoSpawner* hub = Hub();
  const std::shared_ptr<board::AchievementRecord5> saved = hub ? hub->AchievementGathered() : nullptr;

  FeverRewardInput input;
  input.outcome = {feverRiceIncome_, touchCount_, automaticTouchCount_};
  input.ratio = EventFeverRiceRateRatio();
  if (saved)
    input.record = FeverRecord{saved->FeverRiceIncome(), saved->FeverTouchCount(), saved->FeverAutomaticTouchCount()};
  input.guaranteeMaxFeverRiceIncome = guaranteeMaxFeverRiceIncome_;
  input.fastforward = fastforward;
  input.firstAnniversaryBonus = FeverRiceIncomeBonusEnabled && FeverRiceIncomeBonusEnabled();
  const FeverReward reward = ComputeFeverReward(input);
  // Cleared only after its value went into the input above, so one guarantee serves one reward.
  guaranteeMaxFeverRiceIncome_ = false;
  eventFeverRiceIncome_ = reward.eventFeverRiceIncome;
  // The saved record is touched only when the computation returned a new one, and its three values
  // are replaced together, since they describe a single fever.
  if (saved && reward.record) {
    saved->SetFeverRiceIncome(reward.record->feverRiceIncome);
    saved->SetFeverTouchCount(reward.record->feverTouchCount);
    saved->SetFeverAutomaticTouchCount(reward.record->feverAutomaticTouchCount);
  }

  const float seconds = static_cast<float>(std::max(1, feverDurationMsec)) / 1000.0f;
  // Rates use the configured duration: 120 touches, 30 of them automatic, over 15000 ms give (120
  // - 30) / 15 = 6 manual and 30 / 15 = 2 automatic per second.
  const float manualPerSec = static_cast<float>(touchCount_ - automaticTouchCount_) / seconds;
  const std::string amount = core::LocalizedTextUtil::Postfixed(eventFeverRiceIncome_);
  QString body = automaticTouchCount_ < 1
                     ? Text("\\$피버 타임 종료 팝업 본문 (보너스 터치 없을 때)$", {manualPerSec, amount})
                     : Text("\\$피버 타임 종료 팝업 본문 (보너스 터치 있을 때)$",
                            {manualPerSec, amount, static_cast<float>(automaticTouchCount_) / seconds});
  if (reward.firstAnniversaryBonus) {
    body += QStringLiteral("\n\n") +
            Text("\\$스페셜 켈모 추가 에너지 문구$",
                 {FirstAnniversaryCostumeName(), core::LocalizedTextUtil::Postfixed(*reward.firstAnniversaryBonus)});
  }
  if (reward.newRecordLine) body += QStringLiteral("\n\n") + Text("\\에너지 보상 최고 기록 갱신!");
  if (reward.guaranteeLine) body += QStringLiteral("\n\n") + Text("\\최고 기록된 에너지 보상을 받았습니다.");

  // Pending first, so that a quit before the claim loses nothing.
  if (hub) hub->AddPendingRice(eventFeverRiceIncome_);
  // With no dialog to confirm in, the reward is claimed on the spot instead of staying pending.
  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  if (!dialog) {
    ClaimReward(oldInteractable);
    return;
  }
  // Either automatic-touch item makes the popup receive kAutoClaimSec; without one it receives 0.
  const bool autoTapper = hub && (hub->AutoFeverTouchKelmoSpawned() || hub->AutoFeverTouchKelmo2Spawned());
  dialog->OpenRiceClaimPopup(
      body, QStringLiteral("+") + Postfixed(eventFeverRiceIncome_),
      [this, oldInteractable] { ClaimReward(oldInteractable); }, Text("\\피버 타임 보너스"), platform::Header::Normal,
      autoTapper ? kAutoClaimSec : 0);
}

void FeverManager::ClaimReward(bool oldInteractable) {
  if (mainCanvasGroup) mainCanvasGroup->SetInteractable(oldInteractable);
  auto* dialog = dynamic_cast<shell::ConfirmPopup*>(shell::ConfirmPopup::Instance.Get());
  // Picked up before the dialog closes, as the place the reward animation starts from.
  QQuickItem* from = dialog ? dialog->claimImage.data() : nullptr;
  if (platform::IPlatformConfirmPopup* any = shell::ConfirmPopup::Instance.Get()) any->Close();
  board::IKelmoSpawner* hub = Hub();
  // Comes after the dialog is closed and the canvas restored, so an empty reward still gives the
  // interface back.
  if (!hub || eventFeverRiceIncome_ == 0) return;
  QQuickItem* parent = hub->AnimatedIncrementParent();
  QQuickItem* clone = rewardRicePrefab && parent ? engine::Instantiate(rewardRicePrefab, parent) : nullptr;
  if (clone && from) {
    // Positions are top-left corners, so half the clone's size is taken off: a centre at (100, 60)
    // and a 20 by 20 clone give (90, 50).
    const QPointF centre = from->mapToItem(parent, QPointF(from->width() / 2, from->height() / 2));
    clone->setPosition(centre - QPointF(clone->width() / 2, clone->height() / 2));
  }
  // Runs even when no clone could be made, since the payment must not depend on the picture.
  hub->IncreaseRiceAnimated(eventFeverRiceIncome_, clone, online::KelmoLogEntry::Type::RiceAddFeverReward, 0);
}

// --- what the overlay shows ---

QString FeverManager::CountdownTitle(int n) const {
  QString title = Text("\\피버 시작 {0}초전...", {n});
  // A ratio of 3 adds a second line with "EVENT x3"; a ratio of 1 leaves the title at one line.
  if (const int ratio = EventFeverRiceRateRatio(); ratio > 1)
    title += QStringLiteral("\n") + Text("\\EVENT x{0}", {ratio});
  return title;
}

QString FeverManager::FeverRiceIncomeText() const {
  return QStringLiteral("+") + Postfixed(feverRiceIncome_);
}

// The field is written before the signal, so handlers already read the new phase; setting the same
// phase again is silent.
void FeverManager::SetPhase(FeverPhase phase) {
  if (phase_ == phase) return;
  phase_ = phase;
  emit phaseChanged();
}

void FeverManager::SetCountdown(int n) {
  if (countdown_ == n) return;
  countdown_ = n;
  emit countdownChanged();
}

// Update calls this every frame of the tapping, so the exact comparison keeps the signal quiet
// once both values rest.
void FeverManager::SetFlash(double flash, double eventFlash) {
  if (flash_ == flash && eventFlash_ == eventFlash) return;
  flash_ = flash;
  eventFlash_ = eventFlash;
  emit flashChanged();
}

void FeverManager::SetRemainingShare(double share) {
  if (remainingShare_ == share) return;
  remainingShare_ = share;
  emit remainingChanged();
}

}  // namespace automation
