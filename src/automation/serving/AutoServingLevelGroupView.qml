import QtQuick
import Kelmo

// The serving item's range: the three-line text naming the lowest and highest order level it
// serves, over a pair of chunky buttons for each end. Meant for the serving item's detail card.
Item {
  id: view
  implicitWidth: 380
  implicitHeight: 214

  readonly property alias group: group

  AutoServingLevelGroup { id: group }

  Column {
    anchors.fill: parent
    spacing: 10

    Rectangle {
      width: parent.width
      height: 110
      radius: Theme.radius
      color: Theme.paper
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      KText {
        objectName: "autoServingText"
        anchors.fill: parent
        anchors.margins: 10
        text: group.autoServingText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.textMin
        font.pixelSize: Theme.text
        maximumLineCount: 4
      }
    }

    Row {
      anchors.horizontalCenter: parent.horizontalCenter
      spacing: 24

      // One end of the range: down, the level number, up.
      component RangeEnd: Row {
        id: end
        property int level: 1
        property string lowerName
        property string raiseName
        signal lower()
        signal raise()
        spacing: 6
        KButton {
          objectName: end.lowerName
          width: 54
          height: 52
          text: "−"
          fontSize: Theme.textLarge
          clickSound: false
          onClicked: end.lower()
        }
        Rectangle {
          width: 52
          height: 52
          radius: 26
          color: Theme.cream
          border.color: Theme.honeyDeep
          border.width: Theme.outlineWidth
          KText {
            anchors.centerIn: parent
            text: String(end.level)
            font.pixelSize: Theme.text
            font.bold: true
          }
        }
        KButton {
          objectName: end.raiseName
          width: 54
          height: 52
          text: "+"
          fontSize: Theme.textLarge
          clickSound: false
          onClicked: end.raise()
        }
      }

      RangeEnd {
        level: group.minLevel
        lowerName: "decreaseMinAutoServingLevel"
        raiseName: "increaseMinAutoServingLevel"
        onLower: { group.PlayButtonClick(); group.DecreaseMinAutoServingLevel() }
        onRaise: { group.PlayButtonClick(); group.IncreaseMinAutoServingLevel() }
      }
      RangeEnd {
        level: group.maxLevel
        lowerName: "decreaseMaxAutoServingLevel"
        raiseName: "increaseMaxAutoServingLevel"
        onLower: { group.PlayButtonClick(); group.DecreaseMaxAutoServingLevel() }
        onRaise: { group.PlayButtonClick(); group.IncreaseMaxAutoServingLevel() }
      }
    }
  }
}
