import QtQuick
import Kelmo

// One friend card: a rounded cream row with the friend's best item on a honey plate, their name, id
// line and item name, and on the right how the two stand, with the accept button when the friend
// invited this player. The delete button sits in the card's corner, apart from the status buttons.
// A locked card shows only a soft empty slot that invites a new friend. `profile` is the card's component.
Item {
  id: root
  // The card's place in the list, for the names of its controls; -1 is the player's own card.
  property int index: -1
  readonly property bool own: index < 0
  readonly property string suffix: own ? "Own" : String(index)
  property alias profile: profile
  objectName: own ? "myFriendProfile" : "friendProfile" + index
  width: parent ? parent.width : 480
  height: 112

  FriendProfile {
    id: profile
    addButton: root.own ? null : addGroup
    visibleGroup: contentGroup
    buttonGroup: [acceptButton]
    deleteButton: root.own ? null : deleteButton
  }
  FriendProfileButton { id: acceptButton }
  FriendProfileButton { id: deleteButton }

  // The card's content.
  Item {
    id: content
    anchors.fill: parent
    CanvasGroup { id: contentGroup }

    Rectangle {
      anchors.fill: parent
      anchors.topMargin: 4
      radius: Theme.radius
      color: root.own ? Theme.honeyDeep : Theme.creamDeep
      border.color: Theme.outline
      border.width: Theme.outlineWidth
    }
    Rectangle {
      anchors { fill: parent; bottomMargin: 4 }
      radius: Theme.radius
      color: root.own ? Theme.honey : Theme.cream
      border.color: Theme.outline
      border.width: Theme.outlineWidth
    }

    // The best item on a round plate; "???" stands alone when the game has no such item.
    Rectangle {
      id: plate
      x: 12
      anchors.verticalCenter: parent.verticalCenter
      anchors.verticalCenterOffset: -2
      width: 80; height: 80
      radius: width / 2
      color: root.own ? Theme.cream : Theme.paper
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      Image {
        objectName: "friendImage" + root.suffix
        anchors.centerIn: parent
        width: 66; height: 66
        visible: profile.sprite !== ""
        source: visible ? Atlas.spriteUrl(profile.sprite) : ""
        sourceSize: Qt.size(132, 132)
        fillMode: Image.PreserveAspectFit
      }
    }

    // Name, id line and item name.
    Column {
      id: who
      anchors { left: plate.right; leftMargin: 12; right: root.own ? parent.right : status.left; rightMargin: root.own ? 14 : 8
        verticalCenter: parent.verticalCenter; verticalCenterOffset: -2 }
      spacing: 2
      KText {
        objectName: "friendNickname" + root.suffix
        width: parent.width
        text: profile.nicknameText
        visible: text !== ""
        font.pixelSize: Theme.text
        font.bold: true
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textSmall
        elide: Text.ElideRight
      }
      KText {
        objectName: "friendSocialId" + root.suffix
        width: parent.width
        text: profile.socialIdMarkup
        textFormat: Text.StyledText
        visible: profile.socialIdText !== ""
        font.pixelSize: Theme.textSmall
        color: Theme.cocoaSoft
        wrapMode: Text.NoWrap
        elide: Text.ElideRight
      }
      KText {
        objectName: "friendLevel" + root.suffix
        width: parent.width
        text: profile.levelText
        font.pixelSize: Theme.textSmall
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        elide: Text.ElideRight
      }
    }

    // How the two stand, and what the player can do about it.
    Column {
      id: status
      anchors { right: parent.right; rightMargin: 50; verticalCenter: parent.verticalCenter; verticalCenterOffset: -2 }
      // The player's own card has no status; its id line takes the room.
      visible: !root.own
      width: 186
      spacing: 4
      KText {
        objectName: "friendSince" + root.suffix
        width: parent.width
        visible: text !== ""
        text: profile.friendSinceText
        horizontalAlignment: Text.AlignRight
        font.pixelSize: Theme.textSmall
        font.bold: true
        color: profile.status === 0 ? Theme.warningDeep : profile.status === 3 ? Theme.berryDeep : Theme.leafDeep
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        elide: Text.ElideRight
      }
      KText {
        objectName: "friendLastSeen" + root.suffix
        width: parent.width
        visible: text !== ""
        text: profile.lastSeenText
        horizontalAlignment: Text.AlignRight
        font.pixelSize: Theme.textSmall
        color: Theme.cocoaSoft
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
        elide: Text.ElideRight
      }
      KButton {
        objectName: "friendAcceptButton" + root.suffix
        visible: acceptButton.shown
        anchors.right: parent.right
        width: Math.min(parent.width, implicitWidth)
        height: 44
        text: acceptButton.text
        face: Theme.leaf
        lip: Theme.leafDeep
        fontSize: Theme.textSmall
        onClicked: acceptButton.OnClick()
      }
    }

    // Delete, in the corner.
    Item {
      objectName: "friendDeleteButton" + root.suffix
      visible: deleteButton.shown
      anchors { right: parent.right; rightMargin: 8; top: parent.top; topMargin: 8 }
      width: 36; height: 36
      Rectangle {
        anchors.fill: parent
        radius: width / 2
        scale: deleteArea.pressed ? 0.86 : 1
        color: Theme.berry
        border.color: Theme.outline
        border.width: Theme.outlineWidth - 0.5
        KText {
          anchors.centerIn: parent
          text: "\u00D7"
          color: Theme.white
          font.pixelSize: Theme.textLarge
          font.bold: true
        }
      }
      MouseArea {
        id: deleteArea
        anchors.fill: parent
        anchors.margins: -6
        onClicked: { SoundInstance.PlayButtonClick(); deleteButton.OnClick() }
      }
    }
  }

  // An empty card: a soft slot with a plus that opens the invitation.
  Item {
    id: add
    objectName: "friendAddButton" + root.suffix
    anchors.fill: parent
    visible: !root.own
    CanvasGroup { id: addGroup; alpha: 0; blocksRaycasts: false }
    scale: addArea.pressed ? 0.97 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs } }

    Rectangle {
      anchors { fill: parent; bottomMargin: 4 }
      radius: Theme.radius
      color: Theme.creamDeep
      opacity: 0.7
    }
    Rectangle {
      anchors { fill: parent; bottomMargin: 4 }
      radius: Theme.radius
      color: "transparent"
      border.color: Theme.cocoaSoft
      border.width: Theme.outlineWidth
      opacity: 0.6
    }
    Row {
      anchors.centerIn: parent
      anchors.verticalCenterOffset: -2
      spacing: 12
      Rectangle {
        width: 48; height: 48
        radius: width / 2
        color: Theme.honey
        border.color: Theme.outline
        border.width: Theme.outlineWidth
        KText {
          anchors.centerIn: parent
          anchors.verticalCenterOffset: -1
          text: "+"
          font.pixelSize: Theme.title
          font.bold: true
        }
      }
      LocalizedText {
        anchors.verticalCenter: parent.verticalCenter
        strRef: "친구 추가"
        font.pixelSize: Theme.text
        font.bold: true
        color: Theme.cocoaSoft
      }
    }
    MouseArea {
      id: addArea
      anchors.fill: parent
      onClicked: { SoundInstance.PlayButtonClick(); profile.InviteFriend() }
    }
  }
}
