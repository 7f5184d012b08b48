import QtQuick
import Kelmo

// The tile game's stage selection: a cream card that springs in, with the page's range between the
// page buttons, a page of twenty stage buttons and the record lines of the complete stage groups.
// Hand `popup` to the controller (mahjongStagePopup); give it the controller as `mahjong`.
PopupCanvas {
  id: canvas
  objectName: "mahjongStagePopup"
  property alias popup: popup
  property alias subcanvas: subcanvas
  property QtObject mahjong: null
  // Buttons a page: five columns of four.
  readonly property int columns: 5
  readonly property int rows: 4

  appearTarget: card

  Subcanvas {
    id: subcanvas
    canvas: canvas
    // The popup decides itself whether the back key closes it: not while a stage is starting.
    doNotCloseOnBackButton: true
  }
  MahjongStagePopup {
    id: popup
    subcanvas: subcanvas
    mahjong: canvas.mahjong
    mahjongRecordGroup: recordGroup
    mahjongStageNavigationGroup: navigationGroup
    stageButtonList: {
      const list = [];
      for (let i = 0; i < buttons.count; ++i) {
        const item = buttons.itemAt(i);
        if (item) list.push(item.button);
      }
      return list;
    }
    onAppear: canvas.appear()
  }
  MahjongRecordGroup { id: recordGroup }
  MahjongStageNavigationGroup {
    id: navigationGroup
    onFlash: navigationFlash.restart()
    onIdle: { navigationFlash.stop(); nextGlow.opacity = 0; }
  }

  Item {
    id: card
    objectName: "mahjongStagePopupBody"
    readonly property real pad: 18
    width: Math.min(canvas.width - 24, 508)
    height: content.implicitHeight + 2 * pad + 30
    x: (canvas.width - width) / 2
    y: Math.max(60, (canvas.height - height) / 2)

    MouseArea { anchors.fill: parent }
    Panel { anchors.fill: parent }

    // The title on a honey ribbon over the card's top edge.
    Rectangle {
      anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
      width: Math.min(parent.width - 120, title.implicitWidth + 56); height: 50
      radius: 25
      color: Theme.honey
      border.color: Theme.outline; border.width: Theme.outlineWidth
      LocalizedText {
        id: title
        strRef: "스테이지 선택"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 24)
        font.pixelSize: Theme.textLarge
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.textMin
        wrapMode: Text.NoWrap
        color: Theme.cocoa
      }
    }
    CloseButton {
      objectName: "mahjongStagePopupClose"
      anchors { right: parent.right; top: parent.top; margins: -12 }
      onClicked: popup.Close()
    }

    Column {
      id: content
      x: card.pad
      y: card.pad + 30
      width: card.width - 2 * card.pad
      spacing: 12

      // The page buttons around the page's range.
      Item {
        width: parent.width
        height: 52
        KButton {
          objectName: "mahjongStagePrevPage"
          anchors { left: parent.left; verticalCenter: parent.verticalCenter }
          width: 64; height: 50
          clickSound: false
          face: Theme.cream; lip: Theme.creamDeep
          iconSource: Atlas.artUrl("ui/guide_arrow.svg")
          icon.rotation: 90
          onClicked: popup.GoPrevPage()
        }
        Rectangle {
          anchors.centerIn: parent
          width: Math.min(parent.width - 160, 220); height: 44
          radius: 22
          color: Theme.paper
          border.color: Theme.outline; border.width: Theme.outlineWidth
          KText {
            objectName: "mahjongStageNavigationText"
            anchors.centerIn: parent
            text: popup.stageNavigationText
            font.pixelSize: Theme.text
            font.bold: true
          }
        }
        Item {
          anchors { right: parent.right; verticalCenter: parent.verticalCenter }
          width: 64; height: 50
          Rectangle {
            id: nextGlow
            anchors.fill: parent
            anchors.margins: -6
            radius: Theme.radius
            color: Theme.honey
            opacity: 0
          }
          KButton {
            id: nextButton
            objectName: "mahjongStageNextPage"
            anchors.fill: parent
            clickSound: false
            face: Theme.cream; lip: Theme.creamDeep
            iconSource: Atlas.artUrl("ui/guide_arrow.svg")
            icon.rotation: -90
            onClicked: popup.GoNextPage()
          }
        }
      }

      Grid {
        id: grid
        anchors.horizontalCenter: parent.horizontalCenter
        columns: canvas.columns
        spacing: 7
        Repeater {
          id: buttons
          model: canvas.columns * canvas.rows
          MahjongStageButtonView { popup: canvas.popup }
        }
      }

      // The records of the complete stage groups, two to a row.
      Column {
        width: parent.width
        spacing: 6
        visible: recordGroup.recordTexts.length > 0
        LocalizedText {
          strRef: "구간 기록"
          anchors.horizontalCenter: parent.horizontalCenter
          font.pixelSize: Theme.textSmall
          font.bold: true
          color: Theme.cocoaSoft
        }
        Grid {
          objectName: "mahjongRecordGroup"
          anchors.horizontalCenter: parent.horizontalCenter
          columns: 3
          spacing: 6
          Repeater {
            model: recordGroup.recordTexts
            MahjongRecordEntry { text: modelData }
          }
        }
      }
    }
  }

  // The next page holds the stage to play next: the page button glows a few times.
  SequentialAnimation {
    id: navigationFlash
    loops: 4
    NumberAnimation { target: nextGlow; property: "opacity"; from: 0; to: 0.9; duration: 300 }
    NumberAnimation { target: nextGlow; property: "opacity"; to: 0; duration: 400 }
  }
}
