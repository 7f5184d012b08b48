import QtQuick
import Kelmo

// The round close (X) button that sits on a popup's corner; its touch area reaches past the circle.
Item {
  id: button
  signal clicked()
  implicitWidth: 54
  implicitHeight: 54

  Item {
    anchors.fill: parent
    scale: area.pressed ? 0.86 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutQuad } }
    Rectangle {
      anchors.fill: parent
      anchors.topMargin: 4
      radius: width / 2
      color: Theme.berryDeep
      border.color: Theme.outline
      border.width: Theme.outlineWidth
    }
    Rectangle {
      id: face
      anchors.fill: parent
      anchors.bottomMargin: area.pressed ? 1 : 4
      radius: width / 2
      color: Theme.berry
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      Repeater {
        model: [45, -45]
        delegate: Rectangle {
          anchors.centerIn: parent
          width: face.width * 0.5
          height: 8
          radius: 4
          rotation: modelData
          antialiasing: true
          color: Theme.white
          border.color: Theme.outline
          border.width: 1.5
        }
      }
    }
  }
  MouseArea {
    id: area
    anchors.fill: parent
    anchors.margins: -6
    onClicked: button.clicked()
  }
}
