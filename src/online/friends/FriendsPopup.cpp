/*
 * Rebuilds the player's own card on a timer and fills the friend cards from a list fetched through
 * KelmoClient. Dialog callbacks start a routine on the window; it waits for the server's answer
 * and then fetches the list again, so the cards follow the server and not the player's request.
 * After those waits the window is reached through a QPointer, because its scene may have gone.
 */
#include "online/friends/FriendsPopup.h"

#include "board/hub/KelmoSpawner.h"
#include "core/storage/KelmoApplication.h"
#include "engine/Build.h"
#include "platform/login/PlatformLogin.h"
#include "platform/sdk/Sdk.h"
#include "shell/config/ConfigPopup.h"
#include "shell/dialog/ConfirmPopup.h"
#include "shell/message/ShortMessage.h"
#include "shell/popup/ShellText.h"

namespace online {

namespace {

void CloseDialog() {
  if (platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get()) dialog->Close();
}

}  // namespace

void FriendsPopup::Open() {
  if (subcanvas) subcanvas->Open();
}

void FriendsPopup::Close() {
  if (subcanvas) subcanvas->Close();
}

bool FriendsPopup::TestActionsVisible() const {
  return core::KelmoApplication::IsEditor() || engine::Build::developmentBuild;
}

void FriendsPopup::OpenPopup() {
  StartRoutine(UpdateFriendListAsync());
}

void FriendsPopup::Start() {
  // IsOpen reads the subcanvas and stores nothing, so its signal is passed on; without it QML
  // bindings on isOpen would keep their old value.
  if (subcanvas) connect(subcanvas, &shell::Subcanvas::stateChanged, this, &FriendsPopup::openChanged);
  StartRoutine(OwnCardCoro());
}

// --- cards ---------------------------------------------------------------------------------------

FriendData FriendsPopup::OwnCard() {
  FriendData own;
  own.status = FriendStatus::Self;
  platform::IGamesServices* games = platform::Sdk::GamesServices();
  if (games && platform::PlatformLogin::IsAuthenticated()) {
    own.nickname = games->UserName().toStdString();
    if (board::IKelmoSpawner* hub = board::KelmoSpawner::Instance.Get()) own.lastKelmoLevel = hub->LastKelmoLevel();
    // Service id first, then the games service's user id in parentheses: 12 and g7 show as 12
    // (g7), with the 12 in brown.
    own.socialId = (QStringLiteral("<color=brown>") + shell::ConfigPopup::ServiceId() + QStringLiteral("</color> (") +
                    games->UserId() + QStringLiteral(")"))
                       .toStdString();
  } else {
    // Signed out, the nickname is set but empty, while socialId stays absent and the level stays
    // 0.
    own.nickname = std::string();
  }
  return own;
}

engine::Routine FriendsPopup::OwnCardCoro() {
  for (FriendProfile* card : profileList)
    if (card) card->Lock();
  // The editor has no games service of its own: the local one stands in and signs its player in.
  if (core::KelmoApplication::IsEditor()) {
    if (platform::IGamesServices* games = platform::Sdk::GamesServices()) {
      games->Activate();
      if (!games->IsAuthenticated()) games->Authenticate({});
    }
  }
  for (;;) {
    if (myProfile) myProfile->SetData(OwnCard());
    co_await engine::Seconds(kOwnCardIntervalSec);
  }
}

void FriendsPopup::ShowFriendList(const std::vector<FriendData>& list) {
  for (qsizetype i = 0; i < profileList.size(); ++i) {
    FriendProfile* card = profileList[i];
    // A null slot still uses up its index, so entry i is left out and not moved to the next card.
    if (!card) continue;
    // With 5 cards and 3 entries, cards 0 to 2 are filled and 3 and 4 lock; with 7 entries, the
    // last two are not shown.
    if (static_cast<size_t>(i) < list.size()) {
      card->SetData(list[static_cast<size_t>(i)]);
    } else {
      card->Lock();
    }
  }
}

engine::Routine FriendsPopup::UpdateFriendListAsync() {
  const QPointer<FriendsPopup> self(this);
  const QPointer<KelmoClient> client = kelmoClient;
  if (!client) co_return;
  // Shared with the client's callback, which may still write to it after this routine has gone.
  auto answer = std::make_shared<ServerAnswer<FriendListData>>();
  co_await client->ListFriendsAsync(answer);
  // The window may have gone with its scene while the answer was on its way.
  if (!self || !answer->record || !answer->record->list) co_return;
  // An empty list gets this far and locks the cards; an absent one returned above.
  self->ShowFriendList(*answer->record->list);
}

// --- invite, delete, test ------------------------------------------------------------------------

void FriendsPopup::OpenInviteFriendPopup() {
  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  if (!dialog) return;
  const QPointer<FriendsPopup> self(this);
  // Runs after this method has returned, so it looks the dialog up again and checks the window
  // before using it.
  const auto onYes = [self] {
    platform::IPlatformConfirmPopup* popup = shell::ConfirmPopup::Instance.Get();
    if (!popup) return;
    const QString typed = popup->InputFieldText();
    if (typed.isEmpty()) {
      shell::Toast(shell::LocalizedText("\\ID를 입력 해 주세요."), true);
      return;
    }
    popup->Close();
    // The server reads the id in any form the player may type it; it goes as typed.
    if (self) self->StartRoutine(self->InviteFriendCoro(typed));
  };
  dialog->OpenInputFieldPopup(
      shell::LocalizedText("\\추가할 친구의 ID를 입력해주세요. ID는 설정창 하단에서 확인할 수 있습니다."), onYes,
      &CloseDialog, shell::LocalizedText("\\친구 추가"), platform::Header::Normal, QString(), QString(),
      platform::CharacterValidation::Integer);
}

// The id is taken by value: the coroutine frame keeps it through the waits, when the caller's
// string may be gone.
engine::Routine FriendsPopup::InviteFriendCoro(QString targetUserId) {
  const QPointer<FriendsPopup> self(this);
  const QPointer<KelmoClient> client = kelmoClient;
  if (!client) co_return;
  auto answer = std::make_shared<ServerAnswer<InviteFriendResultData>>();
  co_await client->InviteFriendAsync(targetUserId, answer);
  if (!self || !answer->record) co_return;
  const ServerText& result = answer->record->result;
  // An absent result is unequal to any string, so it takes this branch too; the list is fetched
  // again whatever the verdict.
  if (result != std::string("OK")) {
    // The server says why in its own words; an answer without a reason still tells the player it failed.
    shell::Toast(result ? QString::fromStdString(*result) : shell::LocalizedText("\\오류"), true);
  }
  co_await self->UpdateFriendListAsync();
}

void FriendsPopup::OpenDeleteFriendPopup(const QString& targetUserId) {
  platform::IPlatformConfirmPopup* dialog = shell::ConfirmPopup::Instance.Get();
  if (!dialog) return;
  const QPointer<FriendsPopup> self(this);
  const auto onYes = [self, targetUserId] {
    CloseDialog();
    if (self) self->StartRoutine(self->DeleteFriendCoro(targetUserId));
  };
  dialog->OpenYesNoPopup(shell::LocalizedText("\\친구 목록에서 삭제합니다."), onYes, &CloseDialog);
}

// The result is not examined: the fetched list shows whether the friend is still there.
engine::Routine FriendsPopup::DeleteFriendCoro(QString targetUserId) {
  const QPointer<FriendsPopup> self(this);
  const QPointer<KelmoClient> client = kelmoClient;
  if (!client) co_return;
  auto answer = std::make_shared<ServerAnswer<DeleteFriendResultData>>();
  co_await client->DeleteFriendAsync(targetUserId, answer);
  if (!self) co_return;
  co_await self->UpdateFriendListAsync();
}

void FriendsPopup::SendSelfNotification() {
  StartRoutine(SendSelfNotificationCoro());
}

// Touches nothing of the window after the wait, so it holds no QPointer to it.
engine::Routine FriendsPopup::SendSelfNotificationCoro() {
  const QPointer<KelmoClient> client = kelmoClient;
  if (!client) co_return;
  auto answer = std::make_shared<ServerAnswer<SendSelfNotificationResultData>>();
  co_await client->SendSelfNotificationAsync(answer);
}

}  // namespace online
