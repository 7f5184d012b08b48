import QtQuick
import Kelmo

// A slider on a rounded gauge with a honey knob to drag; `moved` tells each change made by the player.
Item {
  id: slider
  property real from: 0
  property real to: 1
  property real value: 0
  property bool interactable: true
  readonly property real position: to > from ? Math.max(0, Math.min(1, (value - from) / (to - from))) : 0
  signal moved(real value)

  implicitWidth: 300
  implicitHeight: Theme.touchMin + 4
  opacity: interactable ? 1 : 0.55

  Gauge {
    anchors.verticalCenter: parent.verticalCenter
    anchors.left: parent.left
    anchors.right: parent.right
    anchors.leftMargin: knob.width / 2
    anchors.rightMargin: knob.width / 2
    height: 24
    value: slider.position
    fill: Theme.honey
  }
  Rectangle {
    id: knob
    width: 42
    height: 42
    radius: 21
    anchors.verticalCenter: parent.verticalCenter
    x: slider.position * (slider.width - width)
    color: Theme.paper
    border.color: Theme.outline
    border.width: Theme.outlineWidth
    scale: area.pressed ? 1.12 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs } }
    Rectangle {
      anchors.centerIn: parent
      width: 16
      height: 16
      radius: 8
      color: Theme.honey
      border.color: Theme.outline
      border.width: 2
    }
  }
  MouseArea {
    id: area
    anchors.fill: parent
    preventStealing: true
    function take(mouseX) {
      if (!slider.interactable) return;
      const p = Math.max(0, Math.min(1, (mouseX - knob.width / 2) / Math.max(1, slider.width - knob.width)));
      const v = slider.from + p * (slider.to - slider.from);
      if (v === slider.value) return;
      slider.value = v;
      slider.moved(v);
    }
    onPressed: (mouse) => take(mouse.x)
    onPositionChanged: (mouse) => take(mouse.x)
  }
}
