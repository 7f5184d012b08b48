#include "online/friends/FriendProfile.h"

#include "core/text/ColourMarkup.h"
#include "online/friends/FriendsPopup.h"
#include "online/friends/KelmoClient.h"
#include "platform/sdk/Sdk.h"
#include "shell/popup/ShellText.h"

namespace online {

void FriendProfile::SetData(const FriendData& data) {
  friendData_ = data;
  for (FriendProfileButton* button : buttonGroup)
    if (button) button->Hide();

  const FriendCardView view = friend_card::Describe(data, platform::Sdk::LocalNow().toUTC());
  nicknameText_ = view.nickname;
  if (view.socialId) socialIdText_ = *view.socialId;
  levelText_ = view.levelText;
  sprite_ = view.sprite;
  if (view.friendSinceText) friendSinceText_ = *view.friendSinceText;
  if (view.lastSeenText) lastSeenText_ = *view.lastSeenText;
  if (view.acceptButton && !buttonGroup.isEmpty() && buttonGroup.front()) {
    buttonGroup.front()->SetListener(shell::LocalizedText("\\수락하기"), [self = QPointer<FriendProfile>(this)] {
      if (self) self->AcceptInvitation();
    });
  }
  if (deleteButton) {
    if (friend_card::KnownStatus(data.status) == FriendStatus::Self) {
      deleteButton->Hide();
    } else {
      deleteButton->SetListener(shell::LocalizedText("\\삭제"), [self = QPointer<FriendProfile>(this)] {
        if (self) self->DeleteFriend();
      });
    }
  }
  emit dataChanged();
  Unlock();
}

QString FriendProfile::SocialIdMarkup() const {
  return core::ColourTagsToMarkup(socialIdText_);
}

void FriendProfile::SetLocked(bool locked) {
  if (visibleGroup) shell::CanvasGroupUtil::SetActiveCheap(visibleGroup, !locked);
  if (addButton) shell::CanvasGroupUtil::SetActiveCheap(addButton, locked);
  if (locked_ == locked) return;
  locked_ = locked;
  emit lockedChanged();
}

void FriendProfile::Lock() {
  SetLocked(true);
}

void FriendProfile::Unlock() {
  SetLocked(false);
}

void FriendProfile::AcceptInvitation() {
  StartRoutine(AcceptInvitationCoro(QString::fromStdString(friendData_.userId.value_or(std::string()))));
}

engine::Routine FriendProfile::AcceptInvitationCoro(QString targetUserId) {
  if (KelmoClient* client = KelmoClient::Instance.Get()) {
    auto answer = std::make_shared<ServerAnswer<FriendAcceptInvitationResultData>>();
    co_await client->AcceptInvitationAsync(targetUserId, answer);
  }
  if (FriendsPopup* popup = FriendsPopup::Instance.Get()) co_await popup->UpdateFriendListAsync();
}

void FriendProfile::InviteFriend() {
  if (FriendsPopup* popup = FriendsPopup::Instance.Get()) popup->OpenInviteFriendPopup();
}

void FriendProfile::DeleteFriend() {
  if (FriendsPopup* popup = FriendsPopup::Instance.Get())
    popup->OpenDeleteFriendPopup(QString::fromStdString(friendData_.userId.value_or(std::string())));
}

}  // namespace online
