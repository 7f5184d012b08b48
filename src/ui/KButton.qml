import QtQuick
import Kelmo

// The chunky button of the game: thick outline, a darker lip below, squashes when pressed.
Item {
  id: button
  property alias text: label.text
  property color face: Theme.honey
  property color lip: Theme.honeyDeep
  property color textColor: Theme.cocoa
  property int fontSize: Theme.text
  property bool interactable: true
  property bool clickSound: true
  signal clicked()
  signal pressed()
  signal released()

  implicitWidth: Math.max(Theme.touchMin * 2.6, label.implicitWidth + 40)
  implicitHeight: Math.max(Theme.touchMin + 8, label.implicitHeight + 24)
  opacity: interactable ? 1 : 0.55

  Item {
    id: body
    anchors.fill: parent
    transformOrigin: Item.Bottom
    scale: area.pressed && button.interactable ? 0.94 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutQuad } }

    Rectangle {
      anchors.fill: parent
      anchors.topMargin: 5
      radius: Theme.radius
      color: button.lip
      border.color: Theme.outline
      border.width: Theme.outlineWidth
    }
    Rectangle {
      anchors.fill: parent
      anchors.bottomMargin: area.pressed && button.interactable ? 2 : 6
      radius: Theme.radius
      color: button.face
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 7 }
        height: parent.height * 0.32
        radius: height / 2
        color: "#55FFFFFF"
      }
      Text {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, button.width - 24)
        font.family: Theme.fontFamily
        font.pixelSize: button.fontSize
        font.bold: true
        color: button.textColor
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 11
      }
    }
  }
  MouseArea {
    id: area
    anchors.fill: parent
    onPressed: button.pressed()
    onReleased: button.released()
    onClicked: {
      if (!button.interactable) return
      if (button.clickSound) SoundInstance.PlayButtonClick()
      button.clicked()
    }
  }
}
