import QtQuick
import Kelmo

// The bar along the board's lower edge with every merge machine and loot box in a row, and the sign
// that pops up above it when a tap's fast merge spends a machine's charge. The scene gives it the two
// loot-box templates; the machine's is its own.
Item {
  id: bar
  objectName: "Special Features Group"
  property Component lootBoxTemplate
  property Component lootBox2Template
  readonly property alias group: group
  height: 64

  SpecialFeaturesGroup {
    id: group
    autoMergerTemplate: Component { AutoMergerView {} }
    lootBoxTemplate: bar.lootBoxTemplate
    lootBox2Template: bar.lootBox2Template
    layout: row
    onFastAutoMergeUsed: fast.Reveal()
  }

  // A little shelf the widgets stand on, so that the board's items pass behind the bar, not through it.
  Rectangle {
    objectName: "Special Features Shelf"
    visible: row.width > 0
    x: -6
    // Narrow widgets keep a margin on their right for the row to overlap; the last one's is left out.
    width: Math.min(row.width + Math.min(0, group.spacing) + 12, bar.width + 12)
    height: bar.height
    radius: Theme.radius
    color: Theme.woodLight
    border.color: Theme.outline
    border.width: 2
  }

  // More widgets than the board is wide slide sideways under the finger.
  Flickable {
    id: scroller
    anchors.fill: parent
    contentWidth: row.width
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    interactive: contentWidth > width
    boundsBehavior: Flickable.StopAtBounds
    clip: interactive
    Row {
      id: row
      objectName: "Special Features Row"
      anchors.verticalCenter: parent.verticalCenter
      spacing: group.spacing
      move: Transition { NumberAnimation { properties: "x"; duration: Theme.popMs; easing.type: Easing.OutBack } }
    }
  }

  // The fast merge's sign: it rises above the bar for a moment, then sinks away.
  Item {
    id: signArea
    anchors { left: parent.left; bottom: parent.top; bottomMargin: 2 }
    width: sign.width
    height: sign.height
    Rectangle {
      id: sign
      objectName: "Fast Auto Merger"
      width: signRow.width + 22
      height: 34
      radius: height / 2
      color: Theme.honey
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      opacity: fast.revealed ? 1 : 0
      visible: opacity > 0
      Behavior on opacity { NumberAnimation { duration: Theme.popMs * 0.6 } }
      Row {
        id: signRow
        anchors.centerIn: parent
        spacing: 4
        Image {
          anchors.verticalCenter: parent.verticalCenter
          width: 26; height: 26
          source: Atlas.artUrl("ui/merge_machine.svg")
          sourceSize: Qt.size(52, 52)
        }
        LocalizedText {
          anchors.verticalCenter: parent.verticalCenter
          strRef: "빠른 자동 합치기!"
          font.pixelSize: Theme.textSmall
          font.bold: true
          wrapMode: Text.NoWrap
        }
      }
    }
    FastAutoMerger { id: fast; image: sign }
  }
}
