import QtQuick
import Kelmo

// One record line: a group of stages and its total clear time, on a small honey plate.
Rectangle {
  id: entry
  objectName: "mahjongRecordEntry"
  property string text
  width: 150; height: 54
  radius: Theme.radiusSmall
  color: Theme.paper
  border.color: Theme.honeyDeep; border.width: 2
  KText {
    id: label
    text: entry.text
    anchors.fill: parent
    anchors.margins: 4
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    font.pixelSize: Theme.textSmall
    font.bold: true
    fontSizeMode: Text.Fit
    color: Theme.cocoa
  }
}
