import QtQuick
import Kelmo

// The friends window: a big honey-framed card that springs in over the board. Under its ribbon
// title stands the player's own card, honey-coloured, then a scrolling list of ten friend cards;
// an empty one invites a new friend. `popup` is the window's component, `subcanvas` its canvas.
PopupCanvas {
  id: canvas
  objectName: "friendsPopup"
  property alias popup: popup
  property alias subcanvas: subcanvas
  property KelmoClient kelmoClient

  appearTarget: card

  Subcanvas { id: subcanvas; canvas: canvas }
  FriendsPopup {
    id: popup
    subcanvas: subcanvas
    kelmoClient: canvas.kelmoClient
    myProfile: ownCard.profile
    profileListParent: cards
    profileList: [card0.profile, card1.profile, card2.profile, card3.profile, card4.profile,
      card5.profile, card6.profile, card7.profile, card8.profile, card9.profile]
  }
  Connections {
    target: subcanvas
    function onStateChanged() { if (subcanvas.isOpen) canvas.appear() }
  }

  Item {
    id: card
    objectName: "friendsPopupBody"
    width: Math.min(516, canvas.width - 24)
    x: (canvas.width - width) / 2
    y: 92
    height: canvas.height - y - 34

    // Touches on the card stop here.
    MouseArea {
      anchors.fill: parent
      onWheel: (wheel) => wheel.accepted = true
    }
    Rectangle {
      anchors { fill: parent; topMargin: 30 }
      radius: Theme.radiusLarge
      color: Theme.honey
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      Rectangle {
        id: inner
        anchors { fill: parent; margins: 10; topMargin: 44; bottomMargin: 18 }
        radius: Theme.radius
        color: Theme.creamDeep
        border.color: Theme.honeyDeep
        border.width: 2
      }
    }

    // The ribbon with the window's name.
    Rectangle {
      id: ribbon
      anchors.horizontalCenter: parent.horizontalCenter
      width: Math.min(parent.width - 140, title.implicitWidth + 110)
      height: 60
      radius: height / 2
      color: Theme.berry
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      Image {
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        width: 46; height: 46
        source: Atlas.spriteUrl("Sprites/Icons/button_friends")
        sourceSize: Qt.size(92, 92)
      }
      LocalizedText {
        id: title
        anchors { fill: parent; leftMargin: 62; rightMargin: 24 }
        strRef: "친구"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: Theme.white
        font.pixelSize: Theme.title
        font.bold: true
        fontSizeMode: Text.Fit
        wrapMode: Text.NoWrap
      }
    }

    CloseButton {
      objectName: "friendsCloseButton"
      anchors { right: parent.right; rightMargin: -4; top: parent.top; topMargin: 14 }
      onClicked: popup.Close()
    }

    Item {
      anchors { fill: parent; topMargin: 30 + 44 + 4; leftMargin: 18; rightMargin: 18; bottomMargin: 30 }

      FriendProfileView { id: ownCard; index: -1; width: parent.width }

      // The self-notification test, for developers only.
      KButton {
        objectName: "friendSelfNotificationButton"
        visible: popup.testActionsVisible
        anchors { right: parent.right; top: ownCard.bottom; topMargin: 6 }
        height: 40
        fontSize: Theme.textSmall
        onClicked: popup.SendSelfNotification()
        StaticLocalizedText { strRef: "알림 테스트" }
      }

      Flickable {
        id: flick
        objectName: "friendsScrollView"
        anchors { left: parent.left; right: parent.right; top: ownCard.bottom; bottom: parent.bottom
          topMargin: popup.testActionsVisible ? 52 : 10 }
        clip: true
        contentWidth: width
        contentHeight: cards.height + 8
        boundsBehavior: Flickable.StopAtBounds
        Column {
          id: cards
          objectName: "friendProfileList"
          y: 4
          width: flick.width
          spacing: 8
          FriendProfileView { id: card0; index: 0 }
          FriendProfileView { id: card1; index: 1 }
          FriendProfileView { id: card2; index: 2 }
          FriendProfileView { id: card3; index: 3 }
          FriendProfileView { id: card4; index: 4 }
          FriendProfileView { id: card5; index: 5 }
          FriendProfileView { id: card6; index: 6 }
          FriendProfileView { id: card7; index: 7 }
          FriendProfileView { id: card8; index: 8 }
          FriendProfileView { id: card9; index: 9 }
        }
      }
    }
  }
}
