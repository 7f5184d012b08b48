/*
 * Publishes the friends classes and their QML views to QML as version 1.0 of the "Kelmo" module;
 * it must run before any QML that uses these names is loaded.
 */
#include "online/friends/FriendsQmlTypes.h"

#include <QtCore/QUrl>
#include <QtQml/QQmlEngine>

#include "online/friends/FriendProfile.h"
#include "online/friends/FriendProfileButton.h"
#include "online/friends/FriendsButton.h"
#include "online/friends/FriendsPopup.h"
#include "online/friends/KelmoClient.h"

namespace online {

void RegisterFriendsQmlTypes() {
  qmlRegisterType<KelmoClient>("Kelmo", 1, 0, "KelmoClient");
  qmlRegisterType<FriendsPopup>("Kelmo", 1, 0, "FriendsPopup");
  qmlRegisterType<FriendProfile>("Kelmo", 1, 0, "FriendProfile");
  qmlRegisterType<FriendProfileButton>("Kelmo", 1, 0, "FriendProfileButton");
  qmlRegisterType<FriendsButton>("Kelmo", 1, 0, "FriendsButton");
  // The views are QML documents in the application's resources, so they are registered by URL and
  // not by C++ class.
  qmlRegisterType(QUrl("qrc:/kelmo/online/friends/FriendsPopupView.qml"), "Kelmo", 1, 0, "FriendsPopupView");
  qmlRegisterType(QUrl("qrc:/kelmo/online/friends/FriendProfileView.qml"), "Kelmo", 1, 0, "FriendProfileView");
  qmlRegisterType(QUrl("qrc:/kelmo/online/friends/FriendsButtonView.qml"), "Kelmo", 1, 0, "FriendsButtonView");
}

}  // namespace online
