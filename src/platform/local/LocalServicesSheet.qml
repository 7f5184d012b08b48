import QtQuick
import Kelmo

// The view of the local stand-ins for the phone services: the games service's own screens as a sheet
// (leaderboards, achievements, the saved-game picker) and the device's notices as a banner at the top.
Item {
  id: sheetLayer
  objectName: "localServicesSheet"
  property alias screen: servicesScreen
  anchors.fill: parent

  LocalServicesScreen {
    id: servicesScreen
  }

  Item {
    id: sheet
    anchors.fill: parent
    visible: servicesScreen.sheetShown

    Rectangle {
      anchors.fill: parent
      color: Theme.scrim
    }
    MouseArea {
      anchors.fill: parent
      onWheel: (wheel) => wheel.accepted = true
    }

    Panel {
      id: card
      objectName: "servicesSheetCard"
      x: 30
      width: sheet.width - 60
      height: Math.min(sheet.height - 160, cardColumn.implicitHeight + 2 * padding)
      y: (sheet.height - height) / 2
      face: Theme.paper

      Column {
        id: cardColumn
        width: parent.width
        spacing: 14

        Row {
          spacing: 10
          anchors.horizontalCenter: parent.horizontalCenter
          Rectangle {
            width: 28; height: 28; radius: 14
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.gem
            border.color: Theme.outline; border.width: 2
            Text {
              anchors.centerIn: parent
              text: "★"
              color: Theme.white
              font.family: Theme.fontFamily
              font.pixelSize: Theme.textSmall
              font.bold: true
            }
          }
          LocalizedText {
            anchors.verticalCenter: parent.verticalCenter
            strRef: "이 컴퓨터의 게임 서비스"
            color: Theme.cocoaSoft
            font.pixelSize: Theme.textSmall
            wrapMode: Text.NoWrap
          }
        }
        KText {
          objectName: "servicesSheetTitle"
          width: parent.width
          text: servicesScreen.sheetTitle
          horizontalAlignment: Text.AlignHCenter
          font.pixelSize: Theme.title
          font.bold: true
          maximumLineCount: 2
          elide: Text.ElideRight
        }
        KText {
          objectName: "servicesSheetNote"
          width: parent.width
          visible: text !== ""
          text: servicesScreen.sheetNote
          horizontalAlignment: Text.AlignHCenter
          color: Theme.cocoaSoft
        }
        ScrollList {
          id: rows
          width: parent.width
          visible: servicesScreen.sheetRows.length > 0
          height: Math.min(460, servicesScreen.sheetRows.length * 94)
          model: servicesScreen.sheetRows
          // A picker's row tells its description below the name; a leaderboard's shows its score.
          delegate: ListRow {
            required property var modelData
            required property int index
            objectName: "servicesSheetRow" + index
            width: rows.view.width
            title: modelData.title
            subtitle: servicesScreen.sheetPicks ? modelData.detail : ""
            onClicked: servicesScreen.PickRow(index)
            KText {
              visible: !servicesScreen.sheetPicks
              text: modelData.detail
              color: Theme.honeyDeep
              font.pixelSize: Theme.textLarge
              font.bold: true
              wrapMode: Text.NoWrap
            }
          }
        }
        KButton {
          id: closeButton
          objectName: "servicesSheetClose"
          anchors.horizontalCenter: parent.horizontalCenter
          width: 200
          onClicked: servicesScreen.CloseSheet()
          StaticLocalizedText {
            text: closeButton
            strRef: "닫기"
          }
        }
      }
    }
  }

  // A notice of the device: a notification that fell due, a mail composed, a picture shared.
  Item {
    id: banner
    objectName: "servicesBanner"
    visible: servicesScreen.bannerShown
    x: 16
    y: 14
    width: sheetLayer.width - 32
    height: Math.max(84, bannerText.implicitHeight + 28)

    Rectangle {
      anchors.fill: parent
      anchors.topMargin: 5
      radius: Theme.radius
      color: Theme.shade
    }
    Rectangle {
      anchors.fill: parent
      anchors.bottomMargin: 5
      radius: Theme.radius
      color: Theme.paper
      border.color: Theme.outline
      border.width: Theme.outlineWidth
    }
    Rectangle {
      id: iconBack
      x: 14
      anchors.verticalCenter: parent.verticalCenter
      anchors.verticalCenterOffset: -2
      width: 56; height: 56
      radius: 16
      color: Theme.honey
      border.color: Theme.outline; border.width: 2
      Image {
        anchors.fill: parent
        anchors.margins: 4
        visible: servicesScreen.bannerIcon !== ""
        source: servicesScreen.bannerIcon !== "" ? Atlas.spriteUrl(servicesScreen.bannerIcon) : ""
        sourceSize: Qt.size(96, 96)
        fillMode: Image.PreserveAspectFit
      }
      // The game's own bell when the notice has no picture.
      Item {
        anchors.centerIn: parent
        width: 28; height: 30
        visible: servicesScreen.bannerIcon === ""
        Rectangle {
          width: 24; height: 22
          x: 2
          radius: 11
          color: Theme.white
          border.color: Theme.outline; border.width: 2
        }
        Rectangle {
          width: 28; height: 6
          y: 18
          radius: 3
          color: Theme.white
          border.color: Theme.outline; border.width: 2
        }
        Rectangle {
          width: 8; height: 8
          x: 10; y: 23
          radius: 4
          color: Theme.honeyDeep
        }
      }
    }
    Column {
      id: bannerText
      anchors { left: iconBack.right; right: parent.right; leftMargin: 14; rightMargin: 16 }
      anchors.verticalCenter: parent.verticalCenter
      anchors.verticalCenterOffset: -2
      spacing: 2
      KText {
        objectName: "servicesBannerTitle"
        width: parent.width
        text: servicesScreen.bannerTitle
        font.bold: true
        maximumLineCount: 1
        elide: Text.ElideRight
      }
      KText {
        objectName: "servicesBannerBody"
        width: parent.width
        text: servicesScreen.bannerBody
        color: Theme.cocoaSoft
        font.pixelSize: Theme.textSmall
        maximumLineCount: 3
        elide: Text.ElideRight
      }
    }
  }
}
