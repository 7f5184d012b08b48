import QtQuick
import Kelmo

// A button of the menu along the bottom of the board: a round picture that squashes when pressed, its
// name under it, and a badge in the corner when something waits behind it.
Item {
  id: menuButton
  property url iconSource
  // The name's text reference, without the backslash.
  property string labelStrRef
  property bool badgeVisible: false
  // The badge itself, for a badge that the game shows and hides from C++ (leave badgeVisible alone then).
  readonly property alias badgeItem: badge
  property string badgeText: "!"
  signal clicked()

  width: 76
  height: 84

  Item {
    id: body
    width: 60; height: 60
    anchors.horizontalCenter: parent.horizontalCenter
    transformOrigin: Item.Bottom
    scale: area.pressed ? 0.9 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutQuad } }
    Image {
      anchors.fill: parent
      source: menuButton.iconSource
      sourceSize: Qt.size(120, 120)
    }
  }
  LocalizedText {
    id: label
    strRef: menuButton.labelStrRef
    anchors { top: body.bottom; topMargin: 1; horizontalCenter: parent.horizontalCenter }
    width: parent.width + 8
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: Theme.textSmall
    font.bold: true
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 9
    color: Theme.cocoa
    style: Text.Outline
    styleColor: Theme.white
  }
  Badge {
    id: badge
    visible: menuButton.badgeVisible
    anchors { right: body.right; top: body.top; margins: -6 }
    text: menuButton.badgeText
  }
  MouseArea {
    id: area
    anchors.fill: parent
    onClicked: {
      SoundInstance.PlayButtonClick()
      menuButton.clicked()
    }
  }
}
