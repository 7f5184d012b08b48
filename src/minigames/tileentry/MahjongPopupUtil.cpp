/*
 * Leads the player from the board into the tile scene through a chain of dialogs. With a coin the
 * flow goes on to the plate and stain checks, the save and the scene load; without one it turns to
 * the daily grant. The clock's answer is either at hand in StartFreeCoinCheck or comes later
 * through OnNetworkTimeStateChange, and checkFreeCoinInProgress ties it to a check the player
 * started. Callbacks carry the flow from dialog to dialog, so no method waits for a button.
 */
#include "minigames/tileentry/MahjongPopupUtil.h"

#include <exception>

#include "board/hub/KelmoSpawner.h"
#include "core/text/DateTimeFormat.h"
#include "core/text/LocalizedTextUtil.h"
#include "engine/Log.h"
#include "online/playlog/KelmoLogManager.h"
#include "platform/sdk/Sdk.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/scene/KelmoScene.h"
#include "shell/sound/Sound.h"
#include "shop/daily/DailyUtil.h"
#include "shop/events/CurrentEvents.h"

namespace minigames {

namespace {

using Log = online::KelmoLogEntry::Type;

// These are references for the localizer, not finished text: each goes through Text() when its
// dialog opens.
constexpr const char* kTitleText = "\\켈모사천성";
constexpr const char* kEnterText = "\\$켈모사천성 입장 확인 팝업$";
constexpr const char* kYesText = "\\예";
constexpr const char* kNoText = "\\아니요";
constexpr const char* kOkTitleText = "\\확인";
constexpr const char* kCancelText = "\\취소";
constexpr const char* kGuideText = "\\$켈모사천성 코인 없음 팝업$";
constexpr const char* kGrantedText = "\\무료 켈모사천성 코인 {0}개를 받았습니다!";
constexpr const char* kAlreadyText = "\\$켈모사천성 코인 이미 받음 팝업$";
constexpr const char* kNoInternetText = "\\$켈모사천성 코인 인터넷 오류 팝업$";
constexpr const char* kPlatesWaitingText = "\\켈모사천성을 시작하기 전에 접시에 올려져 있는 것을 모두 받아야 합니다.";
constexpr const char* kStainsLeftText = "\\켈모사천성을 시작하기 전에 물방울 청소를 끝내야 합니다.";

QString Text(const char* reference, std::initializer_list<core::FormatArg> args = {}) {
  return QString::fromStdString(core::LocalizedTextUtil::Localized(reference, args));
}

// Looked up afresh on every call and possibly null, so callers test the result before use.
platform::IPlatformConfirmPopup* Dialog() {
  return shell::ConfirmPopup::Instance.Get();
}

board::IKelmoSpawner* Hub() {
  return board::KelmoSpawner::Instance.Get();
}

void CloseDialog() {
  if (platform::IPlatformConfirmPopup* dialog = Dialog()) dialog->Close();
}

}  // namespace

// --- the way in ---

void MahjongPopupUtil::Open() {
  online::KelmoLogManager::Add(Log::MahjongButton, 0, 0);
  OpenEnterConfirmPopup();
}

void MahjongPopupUtil::OpenEnterConfirmPopup() {
  board::IKelmoSpawner* hub = Hub();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!hub || !dialog) return;
  // The dialog may outlive this component, so its callbacks hold a guarded pointer and test it
  // first.
  QPointer<MahjongPopupUtil> self(this);
  dialog->OpenYesNoImagePopup(
      Text(kTitleText), popupSprite, Text(kEnterText, {hub->MahjongCoinAmount()}), Text(kYesText), Text(kNoText),
      [self] {
        shell::Sound::PlayButtonClick();
        board::IKelmoSpawner* hub = Hub();
        if (!self || !hub) return;
        // The count is read again at the tap; the number in the dialog's text dates from its
        // opening.
        if (hub->MahjongCoinAmount().ToInt() >= 1) {
          self->LoadMahjongSceneAfterCoinCheck();
        } else {
          self->OpenFreeCoinGuidePopup();
        }
      },
      [] {
        shell::Sound::PlayButtonClick();
        CloseDialog();
      });
}

void MahjongPopupUtil::LoadMahjongSceneAfterCoinCheck() {
  board::IKelmoSpawner* hub = Hub();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!hub || !dialog) return;
  // Plates come before stains: with both waiting, only the plate message is shown.
  if (!hub->GetPlatedRewardList().empty()) {
    dialog->Open(Text(kPlatesWaitingText));
    return;
  }
  // Without a spawner set, the stain check is skipped and entry goes on.
  if (stainSpawner && stainSpawner->SpawnedStainCount() > 0) {
    dialog->Open(Text(kStainsLeftText));
    return;
  }
  LoadMahjongScene();
}

void MahjongPopupUtil::LoadMahjongScene() {
  // A second tap during the scene change would otherwise save and load again.
  if (shell::KelmoScene::IsLoading()) return;
  board::IKelmoSpawner* hub = Hub();
  if (!hub) return;
  // The manager set on this component wins; the global instance is only the fallback.
  save::SaveLoadManager* manager = saveLoadManager ? saveLoadManager.data() : save::SaveLoadManager::Instance.data();
  if (!manager) {
    engine::Log::Error(QStringLiteral("The tile game cannot be entered: no save manager to keep the board."));
    return;
  }
  online::KelmoLogManager::Add(Log::MahjongBegin, hub->MahjongCoinAmount().ToInt(), 0);
  // The scene starts from the newest save: on a failed write the board stays, and the writer's dialog
  // tells the player, instead of a visit on an older save that would undo the play since.
  CloseDialog();
  // The dialog was closed before this call, so one that a failed write opens is not closed along
  // with it.
  if (!manager->Save(*hub)) return;
  shell::KelmoScene::Load(QString::fromLatin1(kSceneName), engine::LoadSceneMode::Single);
}

// --- the daily coins ---

void MahjongPopupUtil::OpenFreeCoinGuidePopup() {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  QPointer<MahjongPopupUtil> self(this);
  dialog->Open(Text(kGuideText, {FreeMahjongCoinReward}), [self] {
    if (self) self->StartFreeCoinCheck();
  });
}

void MahjongPopupUtil::StartFreeCoinCheck() {
  shell::Sound::PlayButtonClick();
  // An exception from the check is logged here and does not escape into the dialog's callback.
  try {
    // Offline, the notice opens without a check being started, and its button still leads on to
    // the scene.
    if (!platform::Sdk::IsInternetReachable()) {
      NoInternetConfirmPopup();
      return;
    }
    // Must be set before the state is acted on: OpenFreeTicketConfirmPopup returns at once when no
    // check is running.
    checkFreeCoinInProgress = true;
    using S = platform::NetworkTimeQueryState;
    const S state = networkTime ? networkTime->State() : S::Error;
    switch (state) {
      case S::Querying:
        OpenQueryProgressPopup();
        break;
      case S::NoError:
        // The pointer needs no test here, since a missing clock was turned into Error above.
        OpenFreeTicketConfirmPopup(FreeMahjongCoinReward, networkTime->EstimatedNetworkTime());
        break;
      case S::Error:
        // The progress dialog opens before the query starts, so that a change to Querying finds a
        // dialog whose text it can replace.
        OpenQueryProgressPopup();
        if (networkTime) {
          StartRoutine(QueryOnce());
        } else {
          NoInternetConfirmPopup();
        }
        break;
      // No dialog opens for these two; the check stays on, and the clock's next state change
      // carries it forward.
      case S::InitialState:
      case S::ErrorButWillRetry:
        break;
    }
  } catch (const std::exception& e) {
    engine::Log::Error(QStringLiteral("MahjongPopupUtil: the free-coin check failed: ") + QString::fromUtf8(e.what()));
  }
}

void MahjongPopupUtil::OpenQueryProgressPopup() {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  QPointer<MahjongPopupUtil> self(this);
  dialog->OpenOneButtonPopup(
      networkTime ? networkTime->QueryStateMessageLocalized() : QString(),
      [self] {
        // Ending the check here makes later answers of the clock go unheeded, so no grant follows
        // a dismissed dialog.
        if (self) self->checkFreeCoinInProgress = false;
        CloseDialog();
      },
      Text(kOkTitleText), Text(kCancelText), platform::Header{});
}

engine::Routine MahjongPopupUtil::QueryOnce() {
  QPointer<platform::NetworkTime> clock = networkTime;
  // Nothing is returned from the query; the check goes on in OnNetworkTimeStateChange.
  if (clock) co_await clock->Query(false);
}

void MahjongPopupUtil::OnNetworkTimeStateChange(platform::NetworkTimeQueryState state) {
  // The clock also changes state when nobody asked for coins; without this test such changes would
  // open dialogs over the board.
  if (!checkFreeCoinInProgress) return;
  using S = platform::NetworkTimeQueryState;
  switch (state) {
    case S::Querying:
      if (platform::IPlatformConfirmPopup* dialog = Dialog(); dialog && networkTime)
        dialog->SetMessageText(networkTime->QueryStateMessageLocalized());
      break;
    case S::Error:
      // The check stays on until the notice's button is pressed, so a NoError before that still
      // leads to the grant or the wait dialog.
      NoInternetConfirmPopup();
      break;
    case S::NoError:
      OpenFreeTicketConfirmPopup(FreeMahjongCoinReward,
                                 networkTime ? networkTime->EstimatedNetworkTime() : core::DateTime::MinValue());
      break;
    default:
      break;
  }
}

void MahjongPopupUtil::OpenFreeTicketConfirmPopup(int freeMahjongCoinReward, core::DateTime estimatedNetworkTime) {
  // One check grants at most once: a later answer of the clock finds the check over.
  if (!checkFreeCoinInProgress) return;
  // Cleared before the hub and dialog are tested, so a missing one ends the check too, with no
  // grant.
  checkFreeCoinInProgress = false;
  board::IKelmoSpawner* hub = Hub();
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!hub || !dialog) return;
  core::TimeSpan remain;
  // True means the grant is due; otherwise remain holds the wait, which only the branch below
  // uses.
  const bool due = shop::DailyUtil::GetDailyRemainTimeSpan(hub->LastFreeMahjongCoinRefilledTicks().ToLong(),
                                                           estimatedNetworkTime, remain);
  QPointer<MahjongPopupUtil> self(this);
  if (due) {
    // The stamp is the network time that was just judged, not the device's clock, and the next
    // check measures from it. A player with 0 coins then holds 0 + 5 = 5, and the log gets 5
    // granted and 5 held.
    hub->SetLastFreeMahjongCoinRefilledTicks(core::QelLong(estimatedNetworkTime.ticks));
    hub->SetMahjongCoinAmount(core::QelInt(hub->MahjongCoinAmount().ToInt() + freeMahjongCoinReward));
    online::KelmoLogManager::Add(Log::FreeMahjongCoinAddDaily, freeMahjongCoinReward, hub->MahjongCoinAmount().ToInt());
    shell::Sound::PlayTadaG();
    dialog->Open(Text(kGrantedText, {freeMahjongCoinReward}), [self] {
      shell::Sound::PlayButtonClick();
      // Back to the entry question, which reads the new count and now lets the player in.
      if (self) self->OpenEnterConfirmPopup();
    });
    return;
  }
  // The next grant comes at the next UTC midnight, told in the player's own time.
  const core::DateTime next = shop::ToLocalTime(estimatedNetworkTime + remain);
  // At 15:00:00 UTC remain is 9 hours; the sum is 00:00:00 UTC, which a player at UTC+9 sees as
  // 09:00:00.
  const std::string when = core::DateTimeFormat::FormatDateTime(next, "yyyy/MM/dd HH:mm:ss");
  dialog->OpenYesImagePopup(
      Text(kOkTitleText), Text(kAlreadyText, {when}),
      [self] {
        shell::Sound::PlayButtonClick();
        // This goes past the coin test, so a player with no coins still enters; plates and stains
        // are checked as usual.
        if (self) self->LoadMahjongSceneAfterCoinCheck();
      },
      waitSprite);
}

void MahjongPopupUtil::NoInternetConfirmPopup() {
  platform::IPlatformConfirmPopup* dialog = Dialog();
  if (!dialog) return;
  QPointer<MahjongPopupUtil> self(this);
  dialog->OpenYesImagePopup(
      Text(kOkTitleText), Text(kNoInternetText),
      [self] {
        shell::Sound::PlayButtonClick();
        if (!self) return;
        self->checkFreeCoinInProgress = false;
        self->LoadMahjongSceneAfterCoinCheck();
      },
      waitSprite);
}

void MahjongPopupUtil::OnEnable() {
  // The flag keeps registration single and paired with OnDisable, which clears it so that the next
  // enabling registers again.
  if (networkTime && !registered) {
    networkTime->Register(this);
    registered = true;
  }
}

void MahjongPopupUtil::OnDisable() {
  if (networkTime && registered) networkTime->Unregister(this);
  registered = false;
}

}  // namespace minigames
