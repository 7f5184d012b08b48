#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtQml/QQmlListProperty>
#include <QtQuick/QQuickItem>

#include "engine/Component.h"
#include "engine/Published.h"
#include "engine/Routine.h"
#include "online/friends/FriendProfile.h"
#include "online/friends/KelmoClient.h"
#include "shell/popup/Subcanvas.h"

namespace online {

// The friends window: the player's own card on top, then one card per relation the game server
// reports, in its order, as far as the cards go. The list is fetched each time the window opens and
// after every invite, accept and delete; a server that does not answer leaves the cards as they
// were, and only the invite's verdict is ever told to the player.
class FriendsPopup : public engine::Component {
  Q_OBJECT
  Q_PROPERTY(online::FriendProfile* myProfile MEMBER myProfile)
  Q_PROPERTY(QQmlListProperty<online::FriendProfile> profileList READ ProfileListProperty)
  Q_PROPERTY(QQuickItem* profileListParent MEMBER profileListParent)
  Q_PROPERTY(shell::Subcanvas* subcanvas MEMBER subcanvas)
  Q_PROPERTY(online::KelmoClient* kelmoClient MEMBER kelmoClient)
  Q_PROPERTY(bool isOpen READ IsOpen NOTIFY openChanged)
  // The self-notification test shows only where a developer runs the game.
  Q_PROPERTY(bool testActionsVisible READ TestActionsVisible CONSTANT)

 public:
  using engine::Component::Component;

  static inline engine::Published<FriendsPopup> Instance;
  static constexpr double kOwnCardIntervalSec = 1.0;

  QPointer<FriendProfile> myProfile;
  QList<FriendProfile*> profileList;
  QPointer<QQuickItem> profileListParent;
  QPointer<shell::Subcanvas> subcanvas;
  QPointer<KelmoClient> kelmoClient;

  Q_INVOKABLE void Open();
  Q_INVOKABLE void Close();
  bool IsOpen() const { return subcanvas && subcanvas->IsOpen(); }
  bool TestActionsVisible() const;

  // Popup messages of the subcanvas.
  Q_INVOKABLE void OpenPopup();
  Q_INVOKABLE void ClosePopup() {}

  // Asks for the list and fills the cards; no answer, or one without a list, changes nothing.
  engine::Routine UpdateFriendListAsync();
  // Fills the cards from a list: card i shows entry i, the cards beyond it lock.
  void ShowFriendList(const std::vector<FriendData>& list);

  Q_INVOKABLE void OpenInviteFriendPopup();
  Q_INVOKABLE void OpenDeleteFriendPopup(const QString& targetUserId);
  Q_INVOKABLE void SendSelfNotification();

  // The player's own card as it stands now: filled in only while the games service has them signed in.
  static FriendData OwnCard();

 signals:
  void openChanged();

 protected:
  void Start() override;

 private:
  engine::Routine OwnCardCoro();
  engine::Routine InviteFriendCoro(QString targetUserId);
  engine::Routine DeleteFriendCoro(QString targetUserId);
  engine::Routine SendSelfNotificationCoro();
  QQmlListProperty<FriendProfile> ProfileListProperty() { return {this, &profileList}; }
};

}  // namespace online
