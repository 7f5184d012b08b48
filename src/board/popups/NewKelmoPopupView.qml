import QtQuick
import Kelmo

// The item popup: a cream card that springs in over a warm scrim. A honey ribbon carries the item's
// name with its level; under it the item stands in a slowly turning burst of light, with one of its
// lines in a balloon, its description, what one earns a second and the longest one has lived.
// Hand `popup` to the hub (newKelmoPopup) and `subcanvas` to its small popups.
PopupCanvas {
  id: canvas
  objectName: "newKelmoPopup"
  property alias popup: popup
  property alias subcanvas: subcanvas

  appearTarget: card

  Subcanvas {
    id: subcanvas
    canvas: canvas
  }
  NewKelmoPopup {
    id: popup
    subcanvas: subcanvas
    onAppear: canvas.appear()
  }

  Item {
    id: card
    objectName: "newKelmoPopupBody"
    readonly property real pad: 24
    readonly property real inner: width - 2 * pad

    width: 440
    height: body.implicitHeight
    x: (canvas.width - width) / 2
    y: Math.max(90, (canvas.height - height) / 2)

    // Touches on the card stop here.
    MouseArea {
      anchors.fill: parent
    }
    Panel {
      anchors.fill: parent
    }

    Column {
      id: body
      width: parent.width
      topPadding: 48
      bottomPadding: card.pad
      spacing: 12

      // The item in its burst of light.
      Item {
        id: stageArea
        anchors.horizontalCenter: parent.horizontalCenter
        width: 230
        height: 210

        // Twelve soft rays, turning slowly behind the item.
        Item {
          id: burst
          anchors.centerIn: parent
          width: 230
          height: 230
          Repeater {
            model: 6
            delegate: Rectangle {
              anchors.centerIn: parent
              width: 34
              height: burst.height
              radius: width / 2
              rotation: index * 30
              antialiasing: true
              color: Theme.creamDeep
            }
          }
          Rectangle {
            anchors.centerIn: parent
            width: 150
            height: 150
            radius: width / 2
            color: Theme.creamDeep
          }
          RotationAnimation on rotation {
            running: canvas.visible
            from: 0
            to: 360
            duration: 24000
            loops: Animation.Infinite
          }
        }
        Image {
          objectName: "newKelmoPopupImage"
          anchors.centerIn: parent
          width: 184
          height: 184
          source: popup.kelmoSprite
          sourceSize: Qt.size(368, 368)
          fillMode: Image.PreserveAspectFit
          smooth: true
        }
      }

      // One of its lines, said in a balloon.
      Rectangle {
        objectName: "newKelmoPopupTalk"
        visible: popup.talkText !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(card.inner, talk.contentWidth + 36)
        height: talk.height + 18
        radius: Math.min(height / 2, 22)
        color: Theme.white
        border.color: Theme.outline
        border.width: 2
        KText {
          id: talk
          anchors.centerIn: parent
          width: card.inner - 36
          text: popup.talkText
          font.pixelSize: Theme.textSmall + 1
          horizontalAlignment: Text.AlignHCenter
          maximumLineCount: 2
          elide: Text.ElideRight
        }
      }

      KText {
        objectName: "newKelmoPopupDesc"
        x: card.pad
        width: card.inner
        visible: text !== ""
        text: popup.kelmoDesc
        color: Theme.cocoaSoft
        font.pixelSize: Theme.textSmall + 1
        horizontalAlignment: Text.AlignHCenter
        maximumLineCount: 4
        elide: Text.ElideRight
      }

      // Side by side when both fit, else one above the other: the earnings of high levels are long.
      Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: popup.statsVisible
        columns: riceChip.implicitWidth + ageChip.implicitWidth + spacing <= card.inner ? 2 : 1
        spacing: 10
        horizontalItemAlignment: Grid.AlignHCenter
        StatChip {
          id: riceChip
          objectName: "newKelmoPopupRice"
          icon: Atlas.spriteUrl("Sprites/Icons/rice_small")
          amount: popup.gatherRiceText
        }
        StatChip {
          id: ageChip
          objectName: "newKelmoPopupAge"
          icon: Atlas.spriteUrl("Sprites/Icons/shop_gatherRefillUsec")
          amount: popup.maxAgeText
        }
      }

      KButton {
        id: confirm
        objectName: "newKelmoPopupConfirm"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(240, card.inner)
        height: 60
        onClicked: popup.CloseSubcanvas()
        StaticLocalizedText { strRef: "확인" }
      }
    }

    // The name and level on a honey ribbon across the top edge.
    Item {
      id: ribbon
      anchors.horizontalCenter: parent.horizontalCenter
      y: -30
      width: parent.width + 24
      height: 64
      Repeater {
        model: [-1, 1]
        delegate: Rectangle {
          x: modelData < 0 ? -14 : ribbon.width + 14 - width
          y: 16
          width: 56
          height: 44
          radius: 10
          rotation: modelData * 8
          antialiasing: true
          color: Theme.honeyDeep
          border.color: Theme.outline
          border.width: Theme.outlineWidth
        }
      }
      Rectangle {
        id: band
        anchors.fill: parent
        radius: 18
        color: Theme.honey
        border.color: Theme.outline
        border.width: Theme.outlineWidth
        Rectangle {
          anchors { left: parent.left; right: parent.right; top: parent.top; margins: 7 }
          height: 14
          radius: 7
          color: Theme.highlight
        }
      }
      KText {
        objectName: "newKelmoPopupName"
        anchors.fill: band
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        text: popup.kelmoName
        font.pixelSize: Theme.textLarge + 2
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        maximumLineCount: 2
        elide: Text.ElideRight
      }
    }

    CloseButton {
      objectName: "newKelmoPopupClose"
      anchors.right: parent.right
      anchors.top: parent.top
      anchors.rightMargin: -20
      anchors.topMargin: 34
      onClicked: {
        popup.PlayButtonClick()
        popup.CloseSubcanvas()
      }
    }
  }

  // A small figure under the item: an icon and its amount on a cream pill; a long amount shrinks.
  component StatChip: Rectangle {
    id: chip
    property url icon
    property string amount
    implicitWidth: chipText.implicitWidth + 64
    width: Math.min(card.inner, implicitWidth)
    height: 44
    radius: 22
    color: Theme.paper
    border.color: Theme.outline
    border.width: 2
    Image {
      id: chipIcon
      x: 6
      anchors.verticalCenter: parent.verticalCenter
      width: 34
      height: 34
      sourceSize: Qt.size(68, 68)
      source: chip.icon
    }
    KText {
      id: chipText
      anchors { left: chipIcon.right; leftMargin: 6; right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
      height: parent.height - 8
      text: chip.amount
      font.pixelSize: Theme.textSmall + 2
      font.bold: true
      verticalAlignment: Text.AlignVCenter
      fontSizeMode: Text.HorizontalFit
      wrapMode: Text.NoWrap
      maximumLineCount: 1
      elide: Text.ElideRight
    }
  }
}
