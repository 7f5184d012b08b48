import QtQuick
import Kelmo

// A row of tabs over a panel; `model` holds the tab texts.
Item {
  id: bar
  property var model: []
  property int currentIndex: 0
  property string objectNamePrefix: "tab"
  signal tabClicked(int index)

  implicitWidth: 400
  implicitHeight: 58
  clip: true

  Row {
    id: row
    anchors.fill: parent
    anchors.leftMargin: 10
    anchors.rightMargin: 10
    spacing: 6
    Repeater {
      model: bar.model
      delegate: KTab {
        objectName: bar.objectNamePrefix + index
        width: (row.width - row.spacing * (bar.model.length - 1)) / Math.max(1, bar.model.length)
        height: bar.height
        text: modelData
        selected: index === bar.currentIndex
        onClicked: {
          bar.currentIndex = index;
          bar.tabClicked(index);
        }
      }
    }
  }
}
