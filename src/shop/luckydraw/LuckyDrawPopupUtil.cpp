/*
 * Leads the player into the lucky draw, hands out the daily free coins and stocks the lucky-draw
 * shop. Open asks for confirmation, and Enter then either explains what is in the way or saves the
 * board and loads the draw scene. Without coins it turns to the daily check, which needs an answer
 * from the network clock and may have to wait for one. The flag checkFreeTicketInProgress ties
 * that waiting together: clock notifications act only while it is set, and cancelling or settling
 * the check clears it.
 */
#include "shop/luckydraw/LuckyDrawPopupUtil.h"

#include <algorithm>
#include <exception>

#include "board/hub/KelmoSpawner.h"
#include "core/text/DateTimeFormat.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Instantiate.h"
#include "engine/Log.h"
#include "engine/Loop.h"
#include "online/playlog/KelmoLogManager.h"
#include "platform/sdk/Sdk.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/scene/KelmoScene.h"
#include "shell/sound/Sound.h"
#include "shop/daily/DailyUtil.h"
#include "shop/events/CurrentEvents.h"
#include "shop/luckydraw/LuckyDrawShop.h"

namespace shop {

namespace {

using Log = online::KelmoLogEntry::Type;

constexpr const char* kTitleText = "\\야옹뽑기";
constexpr const char* kEnterText =
    "\\야옹뽑기를 시작합니다.\\n\\n<color=brown>남은 무료 야옹뽑기 코인: {0}개</color>\\n<color=brown>남은 무료 "
    "야옹뽑기 리셋 코인: {1}개</color>\\n\\n야옹뽑기장으로 입장하시겠습니까?";
constexpr const char* kYesText = "\\예";
constexpr const char* kNoText = "\\아니요";
constexpr const char* kOkTitleText = "\\확인";
constexpr const char* kCancelText = "\\취소";
constexpr const char* kPlatesWaitingText = "\\야옹뽑기장으로 입장하기 전에 접시에 올려져 있는 것을 모두 받아야 합니다.";
constexpr const char* kStainsLeftText = "\\야옹뽑기장으로 입장하기 전에 물방울 청소를 끝내야 합니다.";
constexpr const char* kGuideText =
    "\\남은 무료 야옹뽑기 코인이 없습니다.\\n\\n하루에 {0}개씩 무료 야옹뽑기 코인을 받을 수 있습니다.\\n\\n확인을 눌러 "
    "무료 야옹뽑기 코인을 받으세요.\\n(인터넷 연결 필요)";
constexpr const char* kGrantedText =
    "\\무료 야옹뽑기 코인 {0}개를 받고, 덤으로 무료 야옹뽑기 리셋 코인 {1}개도 받았습니다!";
constexpr const char* kAlreadyText =
    "\\무료 야옹뽑기 코인을 받을 수 없습니다.\\n\\n오늘은 이미 받았습니다.\\n\\n{0} 이후 다시 받을 수 있습니다.";
constexpr const char* kNoInternetText =
    "\\무료 야옹뽑기 코인을 받을 수 없습니다.\\n\\n무료 야옹뽑기 코인을 받기 위해서는 인터넷 연결이 필요합니다.";

QString Text(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

// Callbacks call this again when tapped instead of capturing the pointer, and test the result,
// since the dialog may be gone by then.
platform::IPlatformConfirmPopup* Dialog() {
  return shell::ConfirmPopup::Instance.Get();
}

board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

platform::Header NoHeader() {
  return platform::Header{};
}

}  // namespace

// --- the way in ---

void LuckyDrawPopupUtil::Open() {
  online::KelmoLogManager::Add(Log::FreeLuckyDrawButton, 0, 0);
  OpenEnterConfirmPopup();
}

void LuckyDrawPopupUtil::OpenEnterConfirmPopup() {
  board::IKelmoSpawner* hub = Hub();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!hub || !dialog) return;
  // The dialog can outlive this component. The QPointer turns null when the component is
  // destroyed, and the callback then does no more than play the click.
  QPointer<LuckyDrawPopupUtil> self(this);
  dialog->OpenYesNoImagePopup(
      Text(kTitleText), popupSprite,
      Text(kEnterText,
           {hub->FreeLuckyDrawTicket(), hub->FreeLuckyDrawRefillTicket(), hub->FreeLuckyDrawDoubleTicket()}),
      Text(kYesText), Text(kNoText),
      [self] {
        shell::Sound::PlayButtonClick();
        if (self) self->Enter();
      },
      [] {
        shell::Sound::PlayButtonClick();
        if (platform::IPlatformConfirmPopup* d = Dialog()) d->Close();
      });
}

// Runs when the player confirms, so the hub and its counts are read afresh rather than taken from
// the time the dialog opened. The conditions are tested in order and the first that fails ends the
// attempt: coins, plates, stains, a scene load under way, a save manager, and last the save
// itself.
void LuckyDrawPopupUtil::Enter() {
  board::IKelmoSpawner* hub = Hub();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!hub || !dialog) return;
  if (hub->FreeLuckyDrawTicket().ToLong() <= 0) {
    OpenFreeTicketGuidePopup();
    return;
  }
  if (!hub->GetPlatedRewardList().empty()) {
    dialog->Open(Text(kPlatesWaitingText));
    return;
  }
  if (stainSpawner && stainSpawner->SpawnedStainCount() > 0) {
    dialog->Open(Text(kStainsLeftText));
    return;
  }
  // A second tap while a scene loads stops here, before it could log another entry or save again.
  if (shell::KelmoScene::IsLoading()) return;
  // The manager set on this component takes precedence; the shared instance is the fallback.
  save::SaveLoadManager* manager = saveLoadManager ? saveLoadManager.data() : save::SaveLoadManager::Instance.data();
  if (!manager) {
    engine::Log::Error(QStringLiteral("The lucky draw cannot be entered: no save manager to keep the board."));
    return;
  }
  online::KelmoLogManager::Add(Log::FreeLuckyDrawBegin, static_cast<int>(hub->FreeLuckyDrawRefillTicket().ToLong()),
                               hub->FreeLuckyDrawTicket().ToLong());
  // The machine's scene starts from the newest save: on a failed write the board stays, and the
  // writer's dialog tells the player, instead of a draw on an older save that would undo the play since.
  dialog->Close();
  if (!manager->Save(*hub)) return;
  shell::KelmoScene::Load(QString::fromLatin1(kSceneName), engine::LoadSceneMode::Single);
}

// --- the daily coins ---

void LuckyDrawPopupUtil::OpenFreeTicketGuidePopup() {
  board::IKelmoSpawner* hub = Hub();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!hub || !dialog) return;
  QPointer<LuckyDrawPopupUtil> self(this);
  dialog->Open(Text(kGuideText, {FreeLuckyDrawTicketReward(hub->FullyUpgradedKelmoCount())}), [self] {
    if (self) self->StartFreeTicketCheck();
  });
}

// Starts the daily check and picks the next step from the clock's state. A ready clock settles it
// at once, and a running query is waited for behind a dialog that can be cancelled. After an error
// a new query starts. In the two remaining states the flag stays set, so a later notification can
// carry the check on.
void LuckyDrawPopupUtil::StartFreeTicketCheck() {
  shell::Sound::PlayButtonClick();
  try {
    if (!platform::Sdk::IsInternetReachable()) {
      NoInternetConfirmPopup();
      return;
    }
    // Must be set before the switch: OpenFreeTicketConfirmPopup returns without granting when it
    // is false.
    checkFreeTicketInProgress = true;
    using S = platform::NetworkTimeQueryState;
    // A missing clock counts as an error, which is why the NoError case may use networkTime
    // without a test.
    const S state = networkTime ? networkTime->State() : S::Error;
    switch (state) {
      case S::Querying:
        OpenQueryProgressPopup();
        break;
      case S::NoError: {
        board::IKelmoSpawner* hub = Hub();
        OpenFreeTicketConfirmPopup(hub ? FreeLuckyDrawTicketReward(hub->FullyUpgradedKelmoCount()) : 3,
                                   FreeLuckyDrawRefillTicketReward, networkTime->EstimatedNetworkTime());
        break;
      }
      case S::Error:
        // The progress dialog opens before the query starts, so the state changes that follow have
        // a message to update. Without a clock the no-internet dialog comes up instead.
        OpenQueryProgressPopup();
        if (networkTime) {
          StartRoutine(QueryOnce());
        } else {
          NoInternetConfirmPopup();
        }
        break;
      case S::InitialState:
      case S::ErrorButWillRetry:
        break;
    }
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("LuckyDrawPopupUtil: the free-coin check failed: ") +
                       QString::fromUtf8(e.what()));
  }
}

void LuckyDrawPopupUtil::OpenQueryProgressPopup() {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  QPointer<LuckyDrawPopupUtil> self(this);
  dialog->OpenOneButtonPopup(
      networkTime ? networkTime->QueryStateMessageLocalized() : QString(),
      [self] {
        // Cancelling ends the check: an answer that arrives afterwards is ignored and grants no
        // coins.
        if (self) self->checkFreeTicketInProgress = false;
        if (platform::IPlatformConfirmPopup* d = Dialog()) d->Close();
      },
      Text(kOkTitleText), Text(kCancelText), NoHeader());
}

engine::Routine LuckyDrawPopupUtil::QueryOnce() {
  // The copy lives in the coroutine's frame, so the pointer used for the query does not depend on
  // this component's member while the routine is suspended.
  QPointer<platform::NetworkTime> clock = networkTime;
  if (clock) co_await clock->Query(false);
}

void LuckyDrawPopupUtil::OnNetworkTimeStateChange(platform::NetworkTimeQueryState state) {
  // The clock can change state at times when nobody asked for coins; such changes must not open a
  // dialog over the game.
  if (!checkFreeTicketInProgress) return;
  using S = platform::NetworkTimeQueryState;
  switch (state) {
    case S::Querying:
      if (platform::IPlatformConfirmPopup* dialog = Dialog(); dialog && networkTime)
        dialog->SetMessageText(networkTime->QueryStateMessageLocalized());
      break;
    case S::Error:
      NoInternetConfirmPopup();
      break;
    case S::NoError: {
      board::IKelmoSpawner* hub = Hub();
      // The fallback of 3 is not paid out: without a hub the called method returns before it
      // grants anything.
      OpenFreeTicketConfirmPopup(hub ? FreeLuckyDrawTicketReward(hub->FullyUpgradedKelmoCount()) : 3,
                                 FreeLuckyDrawRefillTicketReward,
                                 networkTime ? networkTime->EstimatedNetworkTime() : core::DateTime::MinValue());
      break;
    }
    default:
      break;
  }
}

// Settles the check with a time from the network clock: grants the coins when the day's refill is
// due, otherwise tells the player when it will be. Both the immediate path and the notification
// path end here.
void LuckyDrawPopupUtil::OpenFreeTicketConfirmPopup(int freeTicketReward, int refillTicketReward,
                                                    core::DateTime estimatedNetworkTime) {
  if (!checkFreeTicketInProgress) return;
  // Cleared before anything is granted, so a second notification for the same check finds it false
  // and cannot pay again.
  checkFreeTicketInProgress = false;
  board::IKelmoSpawner* hub = Hub();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!hub || !dialog) return;
  core::TimeSpan remain;
  const bool due = DailyUtil::GetDailyRemainTimeSpan(hub->LastFreeLuckyDrawTicketRefilledTicks().ToLong(),
                                                     estimatedNetworkTime, remain);
  if (due) {
    // The stamp is the network clock's time, the same clock that the due test above compares it
    // with. Leaving it out would keep the refill due and let the next check pay again.
    hub->SetLastFreeLuckyDrawTicketRefilledTicks(core::QelLong(estimatedNetworkTime.ticks));
    hub->SetFreeLuckyDrawTicket(core::QelLong(hub->FreeLuckyDrawTicket().ToLong() + freeTicketReward));
    hub->SetFreeLuckyDrawRefillTicket(core::QelLong(hub->FreeLuckyDrawRefillTicket().ToLong() + refillTicketReward));
    // Logged after the setters, so the entry holds the reward and the new total: 2 coins and a
    // reward of 3 log 3 and 5.
    online::KelmoLogManager::Add(Log::FreeLuckyDrawTicketAddDaily, freeTicketReward,
                                 hub->FreeLuckyDrawTicket().ToLong());
    online::KelmoLogManager::Add(Log::FreeLuckyDrawRefillTicketAddDaily, refillTicketReward,
                                 hub->FreeLuckyDrawRefillTicket().ToLong());
    shell::Sound::PlayTadaG();
    QPointer<LuckyDrawPopupUtil> self(this);
    dialog->Open(Text(kGrantedText, {freeTicketReward, refillTicketReward}), [self] {
      shell::Sound::PlayButtonClick();
      // Back to the entry dialog, which now reads the raised counts, so the player can go straight
      // in.
      if (self) self->OpenEnterConfirmPopup();
    });
    return;
  }
  // The wait is added on the network clock and only then turned into device time. At 20:00 UTC
  // with four hours left, the next refill is midnight UTC, shown as 09:00 at UTC+9.
  const core::DateTime next = ToLocalTime(estimatedNetworkTime + remain);
  const std::string when = core::DateTimeFormat::FormatDateTime(next, "yyyy/MM/dd HH:mm:ss");
  dialog->OpenYesImagePopup(
      Text(kOkTitleText), Text(kAlreadyText, {when}),
      [] {
        shell::Sound::PlayButtonClick();
        if (platform::IPlatformConfirmPopup* d = Dialog()) d->Close();
      },
      waitSprite);
}

void LuckyDrawPopupUtil::NoInternetConfirmPopup() {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  QPointer<LuckyDrawPopupUtil> self(this);
  dialog->OpenYesImagePopup(
      Text(kOkTitleText), Text(kNoInternetText),
      [self] {
        // When a query failed, the check stays open until this tap. If the clock gets an answer
        // before it, the notification can still settle the check and replace this dialog.
        if (self) self->checkFreeTicketInProgress = false;
        shell::Sound::PlayButtonClick();
        if (platform::IPlatformConfirmPopup* d = Dialog()) d->Close();
      },
      waitSprite);
}

void LuckyDrawPopupUtil::OnEnable() {
  // The registered flag keeps repeated enabling from registering this listener twice.
  if (networkTime && !registered) {
    networkTime->Register(this);
    registered = true;
  }
}

void LuckyDrawPopupUtil::OnDisable() {
  if (networkTime && registered) networkTime->Unregister(this);
  // Reset even when the clock is already gone, so a later enable can register with a new one.
  registered = false;
}

// --- the shop ---

std::shared_ptr<LuckyDrawMachineSaveData> LuckyDrawPopupUtil::CreateNewLuckyDrawMachineSaveData() {
  // The stock is worked out from the saved record, not from the live hub. If that record cannot be
  // loaded the result is null, which callers must handle.
  save::KelmoSaveData2 record;
  try {
    // An older file lacks fields the prizes are worked out from: the copy is brought up to date first.
    record = save::SaveLoadManager::LoadMigratedKelmoSaveData2();
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("LuckyDrawPopupUtil: no save to fill the lucky-draw shop from: ") +
                       QString::fromUtf8(e.what()));
    return nullptr;
  }
  const std::vector<DrawBallPreset> presets = GetDrawBallPresetList(networkTime.data(), record, true);
  auto stock = std::make_shared<LuckyDrawMachineSaveData>();
  stock->rollerRotating = core::QelInt(0);
  stock->spawnInProgress = core::QelInt(0);
  // Each preset adds one entry to all five lists, which keeps index i on the same ball. A new
  // per-ball field has to be filled in the same loop. Positions and velocities stay empty here.
  std::vector<core::QelLong> types;
  std::vector<core::QelInt> arg1, arg2, drawn;
  std::vector<core::QelBigInteger> arg3;
  for (const DrawBallPreset& preset : presets) {
    types.emplace_back(static_cast<int64_t>(preset.RewardType));
    // A cell holds no item above the top row, however high the lines would make it.
    arg1.emplace_back(preset.RewardType == DrawBallRewardType::Kelmo
                          ? std::min(preset.Arg1.ToInt(), MaxDrawBallKelmoLevel)
                          : preset.Arg1.ToInt());
    arg2.push_back(preset.Arg2);
    // The amount passes through decimal text, which carries all 128 bits; a 64-bit integer in
    // between would cut off large rice amounts.
    arg3.push_back(core::QelBigInteger::Parse(preset.Arg3.ToUInt128().ToString()));
    drawn.emplace_back(0);
  }
  stock->drawBallType = std::move(types);
  stock->drawBallArg1 = std::move(arg1);
  stock->drawBallArg2 = std::move(arg2);
  stock->drawBallArg3 = std::move(arg3);
  stock->drawn = std::move(drawn);
  return stock;
}

LuckyDrawShopPopup* LuckyDrawPopupUtil::ShopPopup() const {
  return shopPopup.data();
}

void LuckyDrawPopupUtil::CreateLuckyDrawShopPopup() {
  if (!listPopupTemplate || !genericBigPopupGroup) {
    engine::Log::Error(QStringLiteral("LuckyDrawPopupUtil: the shop has no popup template or no place to open"));
    return;
  }
  // An open shop is closed first, so this component keeps track of one popup at a time.
  if (shopPopup) {
    shopPopup->OnClosePopup();
    shopPopup = nullptr;
  }
  QQuickItem* item = engine::Instantiate(listPopupTemplate, genericBigPopupGroup);
  // The shop is searched for among the item's descendants, so the template's root itself does not
  // count.
  auto* popup = item ? item->findChild<LuckyDrawShopPopup*>() : nullptr;
  if (!popup) {
    engine::Log::Error(QStringLiteral("LuckyDrawPopupUtil: the shop popup template holds no shop"));
    // The item already hangs in the popup group; without this it would stay there with nothing to
    // close it.
    if (item) engine::Destroy(item);
    return;
  }
  // Stored before Build runs, so ShopPopup already returns the new popup to code called from
  // there.
  shopPopup = popup;
  popup->Build(*this, item);
}

}  // namespace shop
