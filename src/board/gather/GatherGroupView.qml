import QtQuick
import Kelmo

// One layout of production-line buttons, which is a single tap target: a tap anywhere on it collects
// every line. Shown while the hub shows its group.
Item {
  id: view
  property alias group: group
  property int count: 1
  property int columns: 1
  property real buttonSize: 100
  property bool shownAtStart: false
  property bool guideArrowOnFirst: false

  width: grid.width
  height: grid.height
  visible: group.active

  GatherButtonGroup {
    id: group
    active: view.shownAtStart
  }

  Grid {
    id: grid
    columns: view.columns
    columnSpacing: Math.round(view.buttonSize * 0.16)
    rowSpacing: Math.round(view.buttonSize * 0.08)
    transformOrigin: Item.Bottom
    scale: area.pressed ? 0.94 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutQuad } }
    Repeater {
      model: view.count
      delegate: GatherButtonView {
        required property int index
        coreIndex: index
        size: view.buttonSize
        hasGuideArrow: view.guideArrowOnFirst && index === 0
        Component.onCompleted: group.PlaceGatherButton(index, line)
      }
    }
  }

  MouseArea {
    id: area
    anchors.fill: parent
    onClicked: group.SpawnNewKelmo()
  }
}
