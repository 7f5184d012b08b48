/*
 * Keeps one card's record and shows it: SetData stores it, ShowTexts turns it into texts and
 * buttons through friend_card::Describe, and Unlock reveals the content. The record outlasts a
 * lock, and a tap reads the user id from it at that moment. Accepting goes to KelmoClient,
 * inviting and deleting go to FriendsPopup; each is looked up on use and skipped when absent.
 */
#include "online/friends/FriendProfile.h"

#include "core/text/ColourMarkup.h"
#include "core/text/FontManager.h"
#include "online/friends/FriendsPopup.h"
#include "online/friends/KelmoClient.h"
#include "platform/sdk/Sdk.h"
#include "shell/popup/ShellText.h"

namespace online {

void FriendProfile::Awake() {
  // A language chosen while the window is closed shows on every card, also one the server cannot refresh.
  if (core::FontManager* fonts = core::FontManager::Instance.Get())
    connect(fonts, &core::FontManager::languageChanged, this, [this] {
      // A locked card can wait, since SetData builds its texts anew.
      if (!locked_) ShowTexts();
    });
}

void FriendProfile::SetData(const FriendData& data) {
  friendData_ = data;
  // Texts come before unlocking, so the content does not appear with the previous record's texts.
  ShowTexts();
  Unlock();
}

void FriendProfile::ShowTexts() {
  // The last record may have offered a button this one does not, so all are hidden first.
  for (FriendProfileButton* button : buttonGroup)
    if (button) button->Hide();

  const FriendCardView view = friend_card::Describe(friendData_, platform::Sdk::LocalNow().toUTC());
  nicknameText_ = view.nickname;
  if (view.socialId) socialIdText_ = *view.socialId;
  levelText_ = view.levelText;
  sprite_ = view.sprite;
  if (view.friendSinceText) friendSinceText_ = *view.friendSinceText;
  if (view.lastSeenText) lastSeenText_ = *view.lastSeenText;
  if (view.acceptButton && !buttonGroup.isEmpty() && buttonGroup.front()) {
    // The button keeps the action and may outlive the card; the QPointer then makes the tap do
    // nothing.
    buttonGroup.front()->SetListener(shell::LocalizedText("\\수락하기"), [self = QPointer<FriendProfile>(this)] {
      if (self) self->AcceptInvitation();
    });
  }
  if (deleteButton) {
    if (friend_card::KnownStatus(friendData_.status) == FriendStatus::Self) {
      deleteButton->Hide();
    } else {
      deleteButton->SetListener(shell::LocalizedText("\\삭제"), [self = QPointer<FriendProfile>(this)] {
        if (self) self->DeleteFriend();
      });
    }
  }
  emit dataChanged();
}

QString FriendProfile::SocialIdMarkup() const {
  return core::ColourTagsToMarkup(socialIdText_);
}

void FriendProfile::SetLocked(bool locked) {
  // Set even when the state is unchanged: locked_ starts true, so a first Lock() must still
  // arrange the groups.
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

// The id is a copy, since the record may be replaced while the server answers. The answer is not
// examined; the list is refreshed either way.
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
