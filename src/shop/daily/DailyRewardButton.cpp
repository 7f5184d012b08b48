/*
 * Fills one reward cell and runs the chain of dialogs between a tap and the reward. SetButton and
 * UpdateButtonState set what the cell shows; a tap enters at OpenRedeemConfirmPopupWithAuto, which
 * picks a branch by buttonState. An available reward passes through the choice, line and guide
 * steps, where each dialog's callback starts the next step and carries the refill context by
 * value. The chain ends in RedeemReward or StashReward, which record the outcome through
 * DailyRewardRules and then have the hub update the button states. Steps that find no hub or no
 * dialog either stop or skip their question.
 */
#include "shop/daily/DailyRewardButton.h"

#include <cmath>
#include <exception>

#include "board/hub/KelmoSpawner.h"
#include "board/lines/GatherButtonGroup.h"
#include "core/tables/Data.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "platform/backend/PlatformInterface.h"
#include "platform/time/NetworkTime.h"
#include "shell/sound/Sound.h"
#include "shop/daily/DailyRewardJson.h"
#include "shop/daily/DailyRewardPopup.h"
#include "shop/products/IShopTabs.h"

namespace shop {

namespace {

using core::LocalizedTextUtil::Localized;

// {0} takes the record's day number, see DayTitle.
constexpr const char* kDayTitle = "\\{0}일차 이벤트";
constexpr const char* kAlreadyRedeemedNote = "\\이미 받은 선물";
constexpr const char* kLaterNote = "\\곧 받을 선물";
constexpr const char* kChoiceMessage =
    "\\이 선물을 지금은 보관한 뒤에 나중에 사용하거나, 지금 바로 받아서 사용할 수 있습니다.";
constexpr const char* kTodayTitle = "\\오늘의 선물";
constexpr const char* kStashButton = "\\보관하기";
constexpr const char* kUseButton = "\\사용하기";
constexpr const char* kLineChoiceMessage =
    "\\본 선물을 적용할 켈모 생산 라인을 선택하세요. 선택 이후 최종 확인 단계가 나타납니다.";
constexpr const char* kLineChoiceTitle = "\\켈모 생산 라인 선택";
constexpr const char* kConfirmButton = "\\확인";
constexpr const char* kGiftTitle = "\\선물";
constexpr const char* kOncePerDayNote =
    "\\선물은 오늘 받지 않아도 없어지지 않지만, 다음으로 미루더라도 하루에 하나만 받을 수 있습니다.";
// {0} takes context.possibleUpgrade, see RedeemRewardByType.
constexpr const char* kRefillLimitNote = "\\밥풀뭉치 감소가 최대치에 도달했습니다\\n 현재 {0}단계만 감소 적용됩니다";
constexpr const char* kAlternativeTitle = "\\대체 선물";
constexpr const char* kAlternativeMessage =
    "\\어이쿠......\\n이미 밥풀뭉치 모으기 감소를 다 하셨다고요?\\n그럴 줄 알고 준비했습니다!!\\n";
constexpr const char* kRunnerUpKelmo = "\\차상위 켈모";
constexpr const char* kStashFullToast = "\\보관함에 남은 빈 칸이 없습니다.";
constexpr const char* kStashedToast = "\\보관함에 넣었습니다.";

QString Q(const std::string& s) {
  return QString::fromStdString(s);
}

QString DayTitle(const core::DailyRewardData& data) {
  return Q(Localized(kDayTitle, {data.day.ToInt()}));
}

platform::IPlatformConfirmPopup* Dialog() {
  return platform::PlatformInterface::Dialog();
}

// Looks the dialog up again at the time of the call, so it can be handed over as a plain callback
// that holds no pointer.
void CloseDialog() {
  if (platform::IPlatformConfirmPopup* dialog = Dialog()) dialog->Close();
}

// May be null, so callers check the result before using it.
board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

}  // namespace

// --- the cell ---

void DailyRewardButton::SetIsVisible(bool visible) {
  if (cellVisible == visible) return;
  cellVisible = visible;
  emit cellChanged();
}

// Changes the record, slot, caption and icon but not buttonState, which UpdateButtonState sets
// separately. Without a record or a hub the caption and icon are cleared, while the record and
// slot are still stored.
void DailyRewardButton::SetButton(std::optional<core::DailyRewardData> data, int slot) {
  dailyRewardData = std::move(data);
  stashedIndex = slot;
  board::IKelmoSpawner* hub = Hub();
  if (dailyRewardData && hub) {
    // A reward that is not revealed yet hides only its text; its sprite is set all the same.
    rewardText = DailyRewardRules::IsRevealed(*dailyRewardData, *hub)
                     ? Q(Localized(dailyRewardData->desc, {dailyRewardData->AmountPostfixed()}))
                     : QStringLiteral("???");
    rewardSprite = Q(dailyRewardData->sprite.ToString());
    rewardIconVisible = true;
  } else {
    rewardText.clear();
    rewardSprite.clear();
    rewardIconVisible = false;
  }
  emit cellChanged();
}

void DailyRewardButton::UpdateButtonState(int entryState) {
  UpdateButtonState(static_cast<EntryState>(entryState));
}

// Maps the state to background, dimming and outline. The cell is not interactable until the first
// call here.
void DailyRewardButton::UpdateButtonState(EntryState entryState) {
  buttonState = entryState;
  interactable = true;
  switch (entryState) {
    case EntryState::AlreadyRedeemed:
      rewardIconDimmed = true;
      buttonImage = alreadyRedeemImage;
      SetOutlineAlpha(0);
      break;
    case EntryState::CanRedeem:
    // The outline is left alone here: for CanRedeem, Update animates it on the following frames.
    case EntryState::Stashed:
      rewardIconDimmed = false;
      buttonImage = redeemImage;
      break;
    case EntryState::WaitRedeem:
    case EntryState::FutureRedeem:
      rewardIconDimmed = false;
      buttonImage = redeemImage;
      SetOutlineAlpha(0);
      break;
    case EntryState::StashEmptySlot:
      rewardIconDimmed = false;
      buttonImage = emptyGrayImage;
      break;
    default:
      // An unknown value is still stored in buttonState; the picture and outline stay as they
      // were.
      engine::Log::Error(QStringLiteral("Unknown UpdateButtonState: %1").arg(static_cast<int>(entryState)));
      break;
  }
  emit cellChanged();
}

void DailyRewardButton::Update() {
  if (!popup || !popup->IsOpen() || buttonState != EntryState::CanRedeem) return;
  // A ping-pong between 0 and 1.
  const double t = std::fmod(engine::Time::time * blinkSpeed, 2.0);
  // With blinkSpeed 3 at time 0.5, t is 1.5 and the alpha is 1 - |1.5 - 1| = 0.5. The alpha is 0
  // at t = 0 and 1 at t = 1, so one full blink takes 2 / blinkSpeed seconds.
  SetOutlineAlpha(1.0 - std::abs(std::clamp(t, 0.0, 2.0) - 1.0));
}

// Has its own signal, apart from cellChanged, so the blinking does not make the bindings on the
// other cell properties evaluate again on each frame.
void DailyRewardButton::SetOutlineAlpha(double alpha) {
  if (outlineAlpha == alpha) return;
  outlineAlpha = alpha;
  emit outlineAlphaChanged();
}

// Null when no shop is set, when it has been destroyed, or when the object does not implement
// IShopTabs.
IShopTabs* DailyRewardButton::ShopTabs() const {
  return dynamic_cast<IShopTabs*>(shopPopup.data());
}

// With a clock set, a calendar cell (slot -1) gives true and a stash slot holding a reward gives
// false. Without a clock the answer is false for any cell.
bool DailyRewardButton::CountsTheDay(EntryState state) const {
  return !(stashedIndex >= 0 && state == EntryState::Stashed) && networkTime;
}

bool DailyRewardButton::ClockValid() const {
  return networkTime && networkTime->EstimatedNetworkTime() != core::DateTime::MinValue();
}

// --- the dialog chain ---

void DailyRewardButton::OpenRedeemConfirmPopupWithAuto(bool silentAutoRedeem) {
  // Only an empty stash slot may lack a record; a tap on it does nothing.
  if (!dailyRewardData) {
    if (buttonState != EntryState::StashEmptySlot)
      engine::Log::Error(QStringLiteral("Reward data is null but button state is wrong."));
    return;
  }
  QString appendedDesc;
  GatherRefillUsecContext context;
  // Runs before the switch because the notes need appendedDesc and the silent path goes on with
  // this context without passing the guide dialog.
  DailyRewardRules::GetPopupDesc(*dailyRewardData, appendedDesc, context);
  switch (buttonState) {
    case EntryState::AlreadyRedeemed:
      if (!silentAutoRedeem) OpenAlreadyRedeemedDialog(appendedDesc);
      return;
    case EntryState::CanRedeem:
      if (silentAutoRedeem) {
        // The silent path skips the choice step, so it takes the reward and never puts it in the
        // stash.
        OpenRedeemStep(true, context);
      } else {
        OpenChoiceStep(context);
      }
      return;
    case EntryState::Stashed:
      // A stashed reward is already kept, so there is no question about keeping it.
      OpenRedeemStep(silentAutoRedeem, context);
      return;
    case EntryState::WaitRedeem:
    case EntryState::FutureRedeem:
      if (!silentAutoRedeem) OpenLaterDialog(appendedDesc);
      return;
    default:
      engine::Log::Error(QStringLiteral("Unknown button state: %1").arg(static_cast<int>(buttonState)));
      return;
  }
}

void DailyRewardButton::OpenAlreadyRedeemedDialog(const QString& appendedDesc) {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  const QString msg = Q(Localized(dailyRewardData->notificationDesc, {dailyRewardData->AmountPostfixed()})) +
                      appendedDesc + QStringLiteral("\n\n[") + Q(Localized(kAlreadyRedeemedNote)) + QStringLiteral("]");
  dialog->Open(msg, CloseDialog, DayTitle(*dailyRewardData), platform::Header::Normal);
}

void DailyRewardButton::OpenLaterDialog(const QString& appendedDesc) {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  board::IKelmoSpawner* hub = Hub();
  if (!dialog || !hub) return;
  const bool revealed = DailyRewardRules::IsRevealed(*dailyRewardData, *hub);
  const QString what =
      revealed ? Q(Localized(dailyRewardData->notificationDesc, {dailyRewardData->AmountPostfixed()})) + appendedDesc
               : QStringLiteral("???");
  const QString msg = what + QStringLiteral("\n\n[") + Q(Localized(kLaterNote)) + QStringLiteral("]");
  dialog->Open(msg, CloseDialog, DayTitle(*dailyRewardData), platform::Header::Normal);
}

void DailyRewardButton::OpenChoiceStep(GatherRefillUsecContext context) {
  board::IKelmoSpawner* hub = Hub();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  // With no stash slots there is nothing to choose, so the tap goes straight to using the reward.
  if (!hub || !dialog || DailyRewardRules::StashSlotCount(*hub) == 0) {
    OpenRedeemStep(false, context);
    return;
  }
  // The dialog can outlive the cell, so its callbacks hold a QPointer and check it. The record is
  // copied so that the reward stashed is the one the question was about, even if SetButton has
  // changed the cell meanwhile.
  QPointer<DailyRewardButton> self(this);
  const core::DailyRewardData record = *dailyRewardData;
  dialog->OpenTwoButtonPopup(
      Q(Localized(kChoiceMessage)),
      [self, record] {
        if (self) self->StashReward(record);
      },
      [self, context] {
        if (self) self->OpenRedeemStep(false, context);
      },
      Q(Localized(kTodayTitle)), Q(Localized(kStashButton)), Q(Localized(kUseButton)), platform::Header::Normal,
      platform::ShowPosition::Center, CloseDialog, false);
}

// Only refill-time rewards apply to a production line, so only they may need the line selection;
// the others go directly to the guide dialog. The silent path asks nothing and keeps the coreIndex
// the context already has.
void DailyRewardButton::OpenRedeemStep(bool silent, GatherRefillUsecContext context) {
  if (silent) {
    RedeemRewardByType(true, context);
    return;
  }
  if (dailyRewardData->rewardType != core::RewardType::GatherRefillUsec) {
    OpenGuideDialog(context);
    return;
  }
  board::IKelmoSpawner* hub = Hub();
  board::GatherButtonGroup* group = hub ? hub->GatherButtonGroup() : nullptr;
  platform::IPlatformConfirmPopup* dialog = Dialog();
  // With a single line there is nothing to select, and index 0 is used. If the group is not
  // available the selection is still offered.
  if (!dialog || (group && group->CanSpawnGatherButtonCount() == 1)) {
    context.coreIndex = 0;
    OpenGuideDialog(context);
    return;
  }
  QPointer<DailyRewardButton> self(this);
  // The lambda is mutable because it writes the chosen line into its own copy of the context
  // before passing it on.
  dialog->OpenCoreIndexSelectionPopup(Q(Localized(kLineChoiceMessage)), Q(Localized(kLineChoiceTitle)),
                                      Q(Localized(kConfirmButton)), [self, context](int coreIndex) mutable {
                                        if (!self) return;
                                        context.coreIndex = coreIndex;
                                        self->OpenGuideDialog(context);
                                      });
}

void DailyRewardButton::OpenGuideDialog(GatherRefillUsecContext context) {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  QString appendedDesc;
  // The description is built again because the line may have been chosen since the first call. The
  // context is captured only after this, so the redeem step gets it as this call leaves it.
  QString desc = DailyRewardRules::GetPopupDesc(*dailyRewardData, appendedDesc, context);
  QString title;
  if (buttonState == EntryState::Stashed) {
    title = DayTitle(*dailyRewardData);
  } else {
    title = Q(Localized(networkTime ? kTodayTitle : kGiftTitle));
  }
  // The once-per-day note applies only to a cell that counts the day: a stashed reward had its day
  // taken when it was stored, and a cell without a clock has no day.
  if (buttonState != EntryState::Stashed && networkTime) desc += QStringLiteral("\n\n") + Q(Localized(kOncePerDayNote));
  QPointer<DailyRewardButton> self(this);
  dialog->OpenYesNoImagePopup(
      title, desc,
      [self, context] {
        if (self) self->RedeemRewardByType(false, context);
      },
      rewardIconVisible ? rewardSprite : QString());
}

// Last step before the grant. Rewards other than refill time are granted directly; a refill-time
// reward first looks at upgradeState, as the line may have little or no reduction left.
void DailyRewardButton::RedeemRewardByType(bool silent, GatherRefillUsecContext context) {
  // The cell may have been emptied while the dialog was open.
  if (!dailyRewardData) return;
  const core::DailyRewardData record = *dailyRewardData;
  if (record.rewardType != core::RewardType::GatherRefillUsec) {
    RedeemReward(&context, record);
    return;
  }
  platform::IPlatformConfirmPopup* dialog = Dialog();
  QPointer<DailyRewardButton> self(this);
  switch (context.upgradeState) {
    case GatherRefillUsecUpgradeState::BeforeEnd:
      RedeemReward(&context, record);
      return;
    // Only part of the reduction still fits, so the player confirms after seeing the full amount,
    // the steps that will apply and the rice price line. Silent redeeming accepts this without
    // asking.
    case GatherRefillUsecUpgradeState::InEnd: {
      if (silent || !dialog) {
        RedeemReward(&context, record);
        return;
      }
      const QString msg =
          Q(Localized(record.notificationDesc, {record.amount.ToInt()})) + QStringLiteral("\n\n") +
          Q(Localized(kRefillLimitNote, {context.possibleUpgrade})) +
          DailyRewardRules::RicePriceLine(Q(core::LocalizedTextUtil::Postfixed(context.estimateRicePrice)));
      dialog->OpenYesNoImagePopup(
          Q(Localized(kTodayTitle)), msg,
          [self, context, record] {
            if (self) self->RedeemReward(&context, record);
          },
          noticeImage);
      return;
    }
    // No reduction is left, so another reward takes its place; the silent path takes it without a
    // question.
    case GatherRefillUsecUpgradeState::AfterEnd: {
      if (silent || !dialog) {
        RedeemGatherRefillUsecAlternativeReward();
        return;
      }
      board::IKelmoSpawner* hub = Hub();
      // The level and name are only for the message; level 1 stands in when there is no hub, and
      // the name stays empty when no data is found.
      const int level = hub ? DailyRewardRules::LastLevelMinus1(*hub) : 1;
      const core::KelmoData* kelmo = core::Data::DataSet ? core::Data::DataSet->GetKelmoData(level) : nullptr;
      const QString msg = Q(Localized(kAlternativeMessage)) + QStringLiteral("\n") + Q(Localized(kRunnerUpKelmo)) +
                          QStringLiteral("\n<color=red>[Lv") + QString::number(level) + QStringLiteral(".") +
                          (kelmo ? Q(Localized(kelmo->name)) : QString()) + QStringLiteral("]</color>");
      dialog->OpenYesNoImagePopup(
          Q(Localized(kAlternativeTitle)), msg,
          [self] {
            if (self) self->RedeemGatherRefillUsecAlternativeReward();
          },
          noticeImage);
      return;
    }
    default:
      engine::Log::Error(QStringLiteral("Unknown type"));
      return;
  }
}

// Builds a record that keeps the day, texts and sprite of the original but grants one
// LastLevelMinus1Kelmo. It needs no refill context, hence the null pointer.
void DailyRewardButton::RedeemGatherRefillUsecAlternativeReward() {
  if (!dailyRewardData) return;
  core::DailyRewardData alternative;
  alternative.rewardType = core::RewardType::LastLevelMinus1Kelmo;
  alternative.amount = 1;
  alternative.day = dailyRewardData->day;
  alternative.desc = dailyRewardData->desc;
  alternative.hidden = dailyRewardData->hidden;
  alternative.notificationDesc = dailyRewardData->notificationDesc;
  alternative.sprite = dailyRewardData->sprite;
  alternative.stashedRedeemed = dailyRewardData->stashedRedeemed;
  RedeemReward(nullptr, alternative);
}

// --- taking and keeping ---

void DailyRewardButton::RedeemReward(const GatherRefillUsecContext* context, const core::DailyRewardData& record) {
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return;
  // Read before the grant, so that the bookkeeping below follows the state in which the reward was
  // taken.
  const EntryState state = buttonState;
  const bool countsTheDay = CountsTheDay(state);
  // A calendar row is stamped with the trusted time. While the clock is asking again (after a resume,
  // say) it reads as the date-time minimum, and a stamp of it would make the next day due at once.
  if (countsTheDay && !ClockValid()) {
    CloseDialog();
    return;
  }
  try {
    // The grant comes before the bookkeeping: when it returns false or throws, neither the day nor
    // the stash slot is used up, and the dialog and popup are not closed here.
    if (!DailyRewardRules::ExecuteRedeemReward(record, ShopTabs(), context)) return;
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("Daily reward not granted: %1").arg(QString::fromUtf8(e.what())));
    return;
  }
  if (stashedIndex >= 0 && state == EntryState::Stashed) {
    // The slot is read back rather than written from record, which may be the alternative reward.
    // Only the redeemed flag changes, so the slot still shows what was stored.
    if (auto copy = DailyRewardRules::ReadStashSlot(*hub, stashedIndex)) {
      copy->stashedRedeemed = true;
      DailyRewardRules::WriteStashSlot(*hub, stashedIndex, *copy);
    }
  } else if (countsTheDay) {
    // Reached with networkTime set, since countsTheDay includes that check. A cell without a clock
    // that is not a stash slot in use takes neither branch and records nothing.
    DailyRewardRules::UpdateLastDailyRewardRedeemedIndexAndTicks(*hub, networkTime->EstimatedNetworkTime());
  }
  shell::Sound::PlayTadaG();
  // Must follow the writes above, so that the cells are updated from the new day and slot.
  hub->UpdateDailyRewardAllButtonStates();
  CloseDialog();
  if (popup) popup->CloseSubcanvas();
}

void DailyRewardButton::StashReward(const core::DailyRewardData& record) {
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return;
  // Keeping a row takes the day just as using it does, so it waits for a valid clock too.
  if (!ClockValid()) {
    CloseDialog();
    return;
  }
  // A negative slot means the stash is full. This is checked before the day is recorded, so the
  // player keeps the day's reward and can still use it.
  const int slot = DailyRewardRules::FindEmptyStashSlot(*hub);
  if (slot < 0) {
    platform::PlatformInterface::Toast(Q(Localized(kStashFullToast)), true);
  } else {
    DailyRewardRules::UpdateLastDailyRewardRedeemedIndexAndTicks(*hub, networkTime->EstimatedNetworkTime());
    DailyRewardRules::WriteStashSlot(*hub, slot, record);
    hub->UpdateDailyRewardAllButtonStates();
    platform::PlatformInterface::Toast(Q(Localized(kStashedToast)), false);
  }
  CloseDialog();
}

}  // namespace shop
