import QtQuick
import Kelmo

// An on/off switch: a pill whose knob slides over; green when on. Tapping flips it and tells `toggled`.
Item {
  id: toggle
  property bool checked: false
  property alias text: label.text
  property bool interactable: true
  signal toggled(bool checked)

  implicitWidth: track.width + (label.text !== "" ? Math.min(label.implicitWidth, 260) + 12 : 0)
  implicitHeight: Math.max(Theme.touchMin, label.implicitHeight)
  opacity: interactable ? 1 : 0.55

  Rectangle {
    id: track
    anchors.verticalCenter: parent.verticalCenter
    width: 78
    height: 42
    radius: height / 2
    color: toggle.checked ? Theme.leaf : Theme.creamDeep
    border.color: Theme.outline
    border.width: Theme.outlineWidth
    Behavior on color { ColorAnimation { duration: Theme.pressMs * 2 } }
    Rectangle {
      id: knob
      y: 5
      x: toggle.checked ? track.width - width - 5 : 5
      width: track.height - 10
      height: width
      radius: width / 2
      color: Theme.paper
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      scale: area.pressed ? 0.9 : 1
      Behavior on x { NumberAnimation { duration: Theme.popMs * 0.6; easing.type: Easing.OutBack } }
    }
  }
  KText {
    id: label
    anchors.left: track.right
    anchors.leftMargin: 12
    anchors.right: parent.right
    anchors.verticalCenter: parent.verticalCenter
    visible: text !== ""
    font.bold: true
  }
  MouseArea {
    id: area
    anchors.fill: parent
    onClicked: {
      if (!toggle.interactable) return;
      toggle.checked = !toggle.checked;
      toggle.toggled(toggle.checked);
    }
  }
}
