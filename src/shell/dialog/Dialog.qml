import QtQuick
import Kelmo

// The dialog's view: a cream card that springs in over a warm scrim, with a title in one of four
// header looks, the message, pictures, an input field, two rows of buttons, a close button and the
// countdown. Everything it shows comes from its ConfirmPopup.
PopupCanvas {
  id: dialog
  objectName: "dialog"
  property alias popup: popup
  property alias subcanvas: subcanvas
  // The entries of the per-line rows: the board's own controls, which the board's scene hands in.
  property Component lineToggleDelegate: null
  property Component lineButtonDelegate: null
  readonly property string bodyFont: popup.titleMessageFont !== "" ? popup.titleMessageFont : Theme.fontFamily

  blocksTouches: popup.blocksTouchesOutside
  dims: popup.blocksTouchesOutside
  appearTarget: card

  Subcanvas {
    id: subcanvas
    canvas: dialog
    // The callers' default actions close the dialog themselves.
    doNotCloseOnBackButton: true
  }
  ConfirmPopup {
    id: popup
    subcanvas: subcanvas
    button1: button1
    button2: button2
    claimButton: claimButton
    claimImage: claimButton.icon
    inputField: field
    riceClaimImageSprite: "qrc:/kelmo/shell/dialog/art/RiceBowl.svg"
    riceClaimButtonImageSprite: "qrc:/kelmo/shell/dialog/art/ClaimRice.svg"
    gemClaimImageSprite: "qrc:/kelmo/shell/dialog/art/Gem.svg"
    gemClaimButtonImageSprite: "qrc:/kelmo/shell/dialog/art/ClaimGem.svg"
    onAppear: dialog.appear()
    onInputFieldActivated: field.activate()
    onInputFieldTextChanged: if (field.text !== popup.inputFieldText) field.text = popup.inputFieldText
  }

  Item {
    id: card
    objectName: "dialogBody"
    readonly property real pad: 26
    readonly property real inner: width - 2 * pad

    width: popup.bodyWidth
    height: body.implicitHeight
    x: (dialog.width - width) / 2
    y: popup.atBottom ? dialog.height - height - 24 : Math.max(70, (dialog.height - height) / 2)
    transformOrigin: popup.atBottom ? Item.Bottom : Item.Center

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
      topPadding: card.pad + (popup.topImageVisible ? topImage.height * 0.45 : 0)
      bottomPadding: card.pad
      spacing: 16

      Column {
        id: titleGroup
        objectName: "dialogTitleGroup"
        width: parent.width
        topPadding: popup.titleTopPadding

        KText {
          objectName: "dialogTitle"
          x: card.pad
          width: card.inner
          visible: popup.titleVisible && text !== ""
          text: popup.titleText
          font.family: dialog.bodyFont
          font.pixelSize: Theme.title
          font.bold: true
          horizontalAlignment: Text.AlignHCenter
          maximumLineCount: 3
          elide: Text.ElideRight
        }
        RibbonHeader {
          objectName: "dialogDecoratedHeader"
          visible: popup.decoratedHeaderVisible
          text: popup.decoratedTitleText
        }
        BannerHeader {
          objectName: "dialogDecorated2Header"
          visible: popup.decorated2HeaderVisible
          text: popup.decorated2TitleText
        }
        PlaqueHeader {
          objectName: "dialogDecorated3Header"
          visible: popup.decorated3HeaderVisible
          text: popup.decorated3TitleText
        }
      }

      Flickable {
        id: messageArea
        x: card.pad
        width: card.inner
        // As tall as the window allows beside the title and buttons; a longer message scrolls.
        height: Math.min(message.implicitHeight, Math.max(360, dialog.height - 400))
        contentHeight: message.implicitHeight
        interactive: contentHeight > height
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        visible: popup.messageVisible
        KText {
          id: message
          objectName: "dialogMessage"
          width: messageArea.width
          text: popup.messageMarkup
          textFormat: popup.messageHasMarkup ? Text.StyledText : Text.AutoText
          font.family: dialog.bodyFont
          font.pixelSize: Theme.text + 1
          horizontalAlignment: Text.AlignHCenter
        }
      }

      Item {
        objectName: "dialogPopupImage"
        x: card.pad
        width: card.inner
        height: popup.popupImageHeight
        visible: popup.popupImageVisible
        Image {
          anchors.bottom: parent.bottom
          anchors.horizontalCenter: parent.horizontalCenter
          width: parent.width
          height: parent.height + popup.popupImageTopOffset
          // A picture path of the atlases, or an address of its own (a downloaded or built picture).
          source: popup.popupImageSprite === "" ? ""
                  : popup.popupImageSprite.indexOf(":") > 0 ? popup.popupImageSprite
                  : Atlas.spriteUrl(popup.popupImageSprite)
          sourceSize.height: height * 2
          fillMode: Image.PreserveAspectFit
          smooth: true
        }
      }

      KTextField {
        id: field
        objectName: "dialogInputField"
        x: card.pad
        width: card.inner
        visible: popup.inputFieldVisible
        placeholder: popup.inputFieldPlaceholder
        integerOnly: popup.inputFieldIntegerOnly
        onEdited: popup.inputFieldText = field.text
      }

      // Production-line rows: one toggle or button per line that can spawn.
      Flow {
        x: card.pad
        width: card.inner
        spacing: 10
        visible: popup.gatherButtonConfigGroupVisible && popup.spawnableLineCount > 0
        Repeater {
          model: popup.gatherButtonConfigGroupVisible ? popup.spawnableLineCount : 0
          delegate: dialog.lineToggleDelegate
        }
      }
      Flow {
        x: card.pad
        width: card.inner
        spacing: 10
        visible: popup.customSpawnAtOnceButtonGroupVisible && popup.spawnableLineCount > 0
        Repeater {
          model: popup.customSpawnAtOnceButtonGroupVisible ? popup.spawnableLineCount : 0
          delegate: dialog.lineButtonDelegate
        }
      }

      ButtonRow {
        count: (popup.button1Visible ? 1 : 0) + (popup.button2Visible ? 1 : 0) + (popup.claimButtonVisible ? 1 : 0)
        KButton {
          id: button1
          objectName: "dialogButton1"
          visible: popup.button1Visible
          width: parent.buttonWidth
          height: 60
          text: popup.button1Text
          onClicked: popup.OnButton1()
        }
        KButton {
          id: button2
          objectName: "dialogButton2"
          visible: popup.button2Visible
          width: parent.buttonWidth
          height: 60
          text: popup.button2Text
          face: Theme.paper
          lip: Theme.woodLight
          onClicked: popup.OnButton2()
        }
        KButton {
          id: claimButton
          objectName: "dialogClaimButton"
          visible: popup.claimButtonVisible
          width: parent.buttonWidth
          height: 80
          text: popup.claimButtonText
          fontSize: Theme.textLarge
          faceImage: popup.claimButtonImageSprite
          iconSource: popup.claimImageSprite
          iconSize: 54
          onClicked: popup.OnClaimButton()
        }
      }
      ButtonRow {
        objectName: "dialogSecondRow"
        visible: popup.secondRowVisible
        count: (popup.button4Visible ? 1 : 0) + (popup.button5Visible ? 1 : 0)
        KButton {
          objectName: "dialogButton4"
          visible: popup.button4Visible
          width: parent.buttonWidth
          height: 60
          text: popup.button4Text
          face: Theme.leaf
          lip: Theme.leafDeep
          onClicked: popup.OnButton4()
        }
        KButton {
          objectName: "dialogButton5"
          visible: popup.button5Visible
          width: parent.buttonWidth
          height: 60
          text: popup.button5Text
          face: Theme.gem
          lip: Theme.gemDeep
          onClicked: popup.OnButton5()
        }
      }

      KText {
        objectName: "dialogAutoCloseText"
        x: card.pad
        width: card.inner
        height: Math.max(Theme.touchMin, implicitHeight)
        visible: popup.autoCloseVisible
        text: popup.autoCloseText
        font.pixelSize: Theme.textSmall
        color: Theme.cocoaSoft
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        MouseArea {
          anchors.fill: parent
          onClicked: popup.OnAutoCloseTextClick()
        }
      }
    }

    Image {
      id: topImage
      objectName: "dialogTopImage"
      anchors.horizontalCenter: parent.horizontalCenter
      y: -height * 0.55
      width: 124
      height: 124
      visible: popup.topImageVisible
      source: popup.topImageSprite
      sourceSize.width: 248
      sourceSize.height: 248
      fillMode: Image.PreserveAspectFit
      smooth: true
    }

    CloseButton {
      objectName: "dialogCloseButton"
      anchors.right: parent.right
      anchors.top: parent.top
      anchors.rightMargin: -14
      anchors.topMargin: -14 + Math.min(0, popup.titleTopPadding)
      visible: popup.closeButtonVisible
      onClicked: popup.OnCloseButton()
    }
  }

  // A centred row of equally wide buttons.
  component ButtonRow: Row {
    property int count: 0
    readonly property real buttonWidth: count <= 1 ? Math.min(280, card.inner)
                                                   : (card.inner - spacing * (count - 1)) / count
    x: (card.width - width) / 2
    spacing: 14
    visible: count > 0
  }

  // Header `Decorated`: a honey ribbon across the top of the card.
  component RibbonHeader: Item {
    id: ribbon
    property string text
    width: card.width
    height: 66
    Repeater {
      model: [{ side: -1 }, { side: 1 }]
      delegate: Rectangle {
        x: modelData.side < 0 ? 10 : card.width - 10 - width
        y: 22
        width: 54
        height: 38
        radius: 8
        rotation: modelData.side * 10
        antialiasing: true
        color: Theme.honeyDeep
        border.color: Theme.outline
        border.width: Theme.outlineWidth
      }
    }
    Rectangle {
      id: band
      anchors.horizontalCenter: parent.horizontalCenter
      y: 4
      width: parent.width - 64
      height: 54
      radius: 16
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
      anchors.fill: band
      text: ribbon.text
      anchors.leftMargin: 16
      anchors.rightMargin: 16
      horizontalAlignment: Text.AlignHCenter
      verticalAlignment: Text.AlignVCenter
      font.pixelSize: Theme.textLarge + 2
      font.bold: true
      fontSizeMode: Text.Fit
      maximumLineCount: 2
      elide: Text.ElideRight
    }
  }

  // Header `Decorated2`: a berry banner that stands out above the card, its ends folded back.
  component BannerHeader: Item {
    property alias text: label.text
    width: card.width
    height: 74
    // The ribbon's ends, folded back behind the banner.
    Repeater {
      model: [-1, 1]
      delegate: Rectangle {
        x: modelData < 0 ? -30 : card.width + 30 - width
        y: 8
        width: 64
        height: 58
        radius: 10
        color: Theme.berryDeep
        border.color: Theme.outline
        border.width: Theme.outlineWidth
        Rectangle {
          x: modelData < 0 ? parent.width - 22 : 6
          y: 6
          width: 16
          height: parent.height - 12
          radius: 6
          color: "#33000000"
        }
      }
    }
    Rectangle {
      id: banner
      x: -6
      y: -16
      width: parent.width + 12
      height: 70
      radius: 20
      color: Theme.berry
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 8 }
        height: 16
        radius: 8
        color: "#44FFFFFF"
      }
    }
    Text {
      id: label
      anchors.fill: banner
      anchors.leftMargin: 22
      anchors.rightMargin: 22
      horizontalAlignment: Text.AlignHCenter
      verticalAlignment: Text.AlignVCenter
      font.family: Theme.fontFamily
      font.pixelSize: Theme.title
      font.bold: true
      color: Theme.white
      style: Text.Outline
      styleColor: Theme.outline
      wrapMode: Text.Wrap
      fontSizeMode: Text.Fit
      minimumPixelSize: Theme.textMin
      maximumLineCount: 2
      elide: Text.ElideRight
    }
  }

  // Header `Decorated3`: a round leaf plaque crowned with three honey drops, above the card.
  component PlaqueHeader: Item {
    property alias text: label.text
    width: card.width
    height: 78
    Repeater {
      model: [-46, 0, 46]
      delegate: Rectangle {
        x: card.width / 2 + modelData - width / 2
        y: modelData === 0 ? -36 : -28
        width: modelData === 0 ? 30 : 24
        height: width
        radius: width / 2
        color: Theme.honey
        border.color: Theme.outline
        border.width: Theme.outlineWidth
      }
    }
    Rectangle {
      id: plaque
      anchors.horizontalCenter: parent.horizontalCenter
      y: -16
      width: parent.width - 40
      height: 74
      radius: 37
      color: Theme.leaf
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 9; leftMargin: 30; rightMargin: 30 }
        height: 16
        radius: 8
        color: "#44FFFFFF"
      }
      Repeater {
        model: [0.07, 0.93]
        delegate: Rectangle {
          x: plaque.width * modelData - width / 2
          anchors.verticalCenter: parent.verticalCenter
          width: 12
          height: 12
          radius: 6
          color: Theme.paper
          border.color: Theme.outline
          border.width: 2
        }
      }
    }
    Text {
      id: label
      anchors.fill: plaque
      anchors.leftMargin: 34
      anchors.rightMargin: 34
      horizontalAlignment: Text.AlignHCenter
      verticalAlignment: Text.AlignVCenter
      font.family: Theme.fontFamily
      font.pixelSize: Theme.title
      font.bold: true
      color: Theme.white
      style: Text.Outline
      styleColor: Theme.outline
      wrapMode: Text.Wrap
      fontSizeMode: Text.Fit
      minimumPixelSize: Theme.textMin
      maximumLineCount: 2
      elide: Text.ElideRight
    }
  }
}
