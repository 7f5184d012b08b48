#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtQml/QQmlListProperty>

#include "engine/Component.h"
#include "engine/Routine.h"
#include "online/friends/FriendCardRules.h"
#include "online/friends/FriendProfileButton.h"
#include "online/friends/FriendRecords.h"
#include "shell/behaviours/CanvasGroup.h"

namespace online {

// One card of the friends window: the other player's item picture and name, their id line, and how
// the two stand, with the buttons that status offers. An empty card is locked: only its add-friend
// button shows. The delete button stands apart from the status buttons, on every friend's card.
class FriendProfile : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(QString nicknameText READ NicknameText NOTIFY dataChanged)
  Q_PROPERTY(QString socialIdText READ SocialIdText NOTIFY dataChanged)
  // The id line as styled markup: its colour tags become font colours, the rest shows as written.
  Q_PROPERTY(QString socialIdMarkup READ SocialIdMarkup NOTIFY dataChanged)
  Q_PROPERTY(QString levelText READ LevelText NOTIFY dataChanged)
  // The item picture's path; empty hides the picture.
  Q_PROPERTY(QString sprite READ Sprite NOTIFY dataChanged)
  Q_PROPERTY(QString friendSinceText READ FriendSinceText NOTIFY dataChanged)
  Q_PROPERTY(QString lastSeenText READ LastSeenText NOTIFY dataChanged)
  Q_PROPERTY(int status READ StatusValue NOTIFY dataChanged)
  Q_PROPERTY(bool locked READ Locked NOTIFY lockedChanged)
  // The add-friend button's group, shown on an empty card, and the group of the card's content.
  Q_PROPERTY(shell::CanvasGroup* addButton MEMBER addButton)
  Q_PROPERTY(shell::CanvasGroup* visibleGroup MEMBER visibleGroup)
  Q_PROPERTY(QQmlListProperty<online::FriendProfileButton> buttonGroup READ ButtonGroupProperty)
  // The card's own delete button; the player's own card has none.
  Q_PROPERTY(online::FriendProfileButton* deleteButton MEMBER deleteButton)

 public:
  using engine::Component::Component;

  QPointer<shell::CanvasGroup> addButton;
  QPointer<shell::CanvasGroup> visibleGroup;
  QList<FriendProfileButton*> buttonGroup;
  QPointer<FriendProfileButton> deleteButton;

  // Shows a record and unlocks the card.
  void SetData(const FriendData& data);
  const FriendData& Data() const { return friendData_; }
  Q_INVOKABLE void Lock();
  Q_INVOKABLE void Unlock();

  // The accept button: accepts the invitation, then refreshes the window's list.
  Q_INVOKABLE void AcceptInvitation();
  // The empty card's add button.
  Q_INVOKABLE void InviteFriend();
  // The delete button.
  Q_INVOKABLE void DeleteFriend();

  QString NicknameText() const { return nicknameText_; }
  QString SocialIdText() const { return socialIdText_; }
  QString SocialIdMarkup() const;
  QString LevelText() const { return levelText_; }
  QString Sprite() const { return sprite_; }
  QString FriendSinceText() const { return friendSinceText_; }
  QString LastSeenText() const { return lastSeenText_; }
  int StatusValue() const { return static_cast<int>(friend_card::KnownStatus(friendData_.status)); }
  bool Locked() const { return locked_; }

 signals:
  void dataChanged();
  void lockedChanged();

 protected:
  void Awake() override;

 private:
  // The card's texts for its record, in the current language.
  void ShowTexts();
  engine::Routine AcceptInvitationCoro(QString targetUserId);
  QQmlListProperty<FriendProfileButton> ButtonGroupProperty() { return {this, &buttonGroup}; }
  void SetLocked(bool locked);

  FriendData friendData_;
  QString nicknameText_, socialIdText_, levelText_, sprite_, friendSinceText_, lastSeenText_;
  bool locked_ = true;
};

}  // namespace online
