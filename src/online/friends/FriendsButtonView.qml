import QtQuick
import Kelmo

// The friends button of the menu along the bottom: two buddies on a cream badge with its name under
// them, a "new" badge and a bobbing guide arrow that show only when asked. A tap opens the window.
MenuButton {
  id: root
  objectName: "friendsButton"
  property FriendsPopupView window
  property alias button: button
  iconSource: Atlas.artUrl("icons/button_friends.svg")
  labelStrRef: "친구"
  onClicked: if (root.window) root.window.popup.Open()

  FriendsButton {
    id: button
    guideArrow: arrow
    newImage: root.badgeItem
  }
  Image {
    id: arrow
    objectName: "friendsButtonGuideArrow"
    visible: false
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top }
    width: 44; height: 44
    source: "qrc:/kelmo/art/ui/guide_arrow.svg"
    sourceSize: Qt.size(88, 88)
    SequentialAnimation on anchors.bottomMargin {
      running: arrow.visible
      loops: Animation.Infinite
      NumberAnimation { from: 0; to: 10; duration: 450; easing.type: Easing.InOutSine }
      NumberAnimation { from: 10; to: 0; duration: 450; easing.type: Easing.InOutSine }
    }
  }
}
