import QtQuick
import Kelmo

// The production-line buttons below the board: three layouts, of one, three and ten lines, of which
// the hub shows one. Wire the three groups into the hub's gatherButton…CoreGroup fields.
Item {
  id: root
  readonly property GatherButtonGroup singleCoreGroup: single.group
  readonly property GatherButtonGroup tripleCoreGroup: triple.group
  readonly property GatherButtonGroup decaCoreGroup: deca.group
  // The layout shown; its size is what the buttons take.
  readonly property Item shownLayout: deca.visible ? deca : triple.visible ? triple : single

  implicitWidth: Math.max(single.width, triple.width, deca.width)
  implicitHeight: shownLayout.height

  GatherGroupView {
    id: single
    objectName: "Gather Button Group (Single Core)"
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    count: 1
    columns: 1
    buttonSize: 108
    shownAtStart: true
    guideArrowOnFirst: true
  }
  GatherGroupView {
    id: triple
    objectName: "Gather Button Group (Triple Core)"
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    count: 3
    columns: 3
    buttonSize: 96
  }
  GatherGroupView {
    id: deca
    objectName: "Gather Button Group (Deca Core)"
    anchors.horizontalCenter: parent.horizontalCenter
    anchors.bottom: parent.bottom
    count: 10
    columns: 5
    buttonSize: 70
  }
}
