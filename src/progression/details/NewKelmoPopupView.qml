import QtQuick
import Kelmo

// The item popup: a cream card that springs in over a warm scrim. A honey ribbon carries the item's
// name with its level; under it the item stands alive on its plate (clay up to level 31, sea-glass to
// 49, gold beyond) in a slowly turning burst of light, with one of its lines in a balloon. Then its
// description, what one earns a second with its book bonus and the longest one has lived, the
// book-bonus upgrade, and the switches and tuning the item has. Hand `popup` to the hub
// (newKelmoPopup) and `subcanvas` to its small popups.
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
    bonusGatherRiceTextBlinker: bonusBlinker
    autoServingGroup: servingView.group
    simpleParameterGroup1: spawnInterval
    simpleParameterGroup2: unusedParameter
    confirmPopupButton: confirm
    onAppear: canvas.appear()
  }
  OutlineBlinker { id: bonusBlinker; blinkDuration: 2.5; blinkSpeed: 6 }
  SimpleParameterGroup { id: spawnInterval }
  SimpleParameterGroup { id: unusedParameter }

  Item {
    id: card
    objectName: "newKelmoPopupBody"
    readonly property real pad: 22
    readonly property real inner: width - 2 * pad

    width: 460
    height: body.implicitHeight
    x: (canvas.width - width) / 2
    y: Math.max(64, (canvas.height - height) / 2)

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
      topPadding: 44
      bottomPadding: card.pad
      spacing: 10

      // The item on its plate, in its burst of light.
      Item {
        id: stageArea
        anchors.horizontalCenter: parent.horizontalCenter
        width: 250
        height: 200

        Item {
          id: burst
          anchors.centerIn: parent
          anchors.verticalCenterOffset: -8
          width: 220
          height: 220
          Repeater {
            model: 6
            delegate: Rectangle {
              anchors.centerIn: parent
              width: 32
              height: burst.height
              radius: width / 2
              rotation: index * 30
              antialiasing: true
              color: popup.plateIndex === 2 ? Theme.honey : Theme.creamDeep
              opacity: popup.plateIndex === 2 ? 0.55 : 1
            }
          }
          Rectangle {
            anchors.centerIn: parent
            width: 140
            height: 140
            radius: width / 2
            color: Theme.creamDeep
          }
          RotationAnimation on rotation {
            running: canvas.visible && popup.effectActive
            from: 0
            to: 360
            duration: 24000
            loops: Animation.Infinite
          }
        }

        // The plate the item stands on: an oval dish with a lip below and a well in its middle.
        Item {
          id: plate
          objectName: "newKelmoPopupPlate" + popup.plateIndex
          readonly property var rims: [Theme.woodLight, Theme.gem, Theme.honey]
          readonly property var rimsDeep: [Theme.wood, Theme.gemDeep, Theme.honeyDeep]
          readonly property var wells: [Theme.paper, Theme.white, Theme.cream]
          anchors.horizontalCenter: parent.horizontalCenter
          // The items' ground point, 15/16 down their picture, falls on the well's centre.
          y: live.y + live.height * 15 / 16 - height / 2
          width: 210
          height: 58
          Oval { y: 8; width: parent.width; height: parent.height; fill: plate.rimsDeep[popup.plateIndex] }
          Oval { width: parent.width; height: parent.height; fill: plate.rims[popup.plateIndex] }
          Oval {
            anchors.centerIn: parent
            width: parent.width - 44
            height: parent.height - 16
            fill: plate.wells[popup.plateIndex]
            edge: 0
          }
          // Sparkles on the gold plate.
          Repeater {
            model: popup.plateIndex === 2 ? 3 : 0
            delegate: KText {
              x: [0, 182, 96][index]
              y: [-6, -2, 40][index]
              text: "✦"
              color: Theme.white
              style: Text.Outline
              styleColor: Theme.honeyDeep
              font.pixelSize: [18, 14, 12][index]
            }
          }
        }

        // The live item: its layers as the board draws them, breathing and blinking, with a
        // costume's topping. A picture without layers shows whole.
        Item {
          id: live
          objectName: "newKelmoPopupImage"
          readonly property bool layered: popup.bodyUrl.toString() !== ""
          property bool blink: false
          anchors.horizontalCenter: parent.horizontalCenter
          y: -4
          width: 176
          height: 176
          transformOrigin: Item.Bottom
          SequentialAnimation on scale {
            running: canvas.visible && popup.effectActive
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 1.04; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.04; to: 1; duration: 900; easing.type: Easing.InOutSine }
          }
          SequentialAnimation {
            running: canvas.visible && popup.effectActive && live.layered
            loops: Animation.Infinite
            PauseAnimation { duration: 2600 }
            PropertyAction { target: live; property: "blink"; value: true }
            PauseAnimation { duration: 140 }
            PropertyAction { target: live; property: "blink"; value: false }
          }
          Image {
            anchors.fill: parent
            visible: !live.layered
            source: popup.kelmoSprite
            sourceSize: Qt.size(352, 352)
            fillMode: Image.PreserveAspectFit
            smooth: true
          }
          Repeater {
            model: live.layered ? [popup.backUrl, popup.bodyUrl, popup.patternUrl,
                                   live.blink && popup.faceBlinkUrl.toString() !== "" ? popup.faceBlinkUrl : popup.faceUrl,
                                   popup.frontUrl, popup.toppingUrl] : []
            delegate: Image {
              anchors.fill: parent
              visible: modelData.toString() !== ""
              source: modelData
              sourceSize: Qt.size(352, 352)
              fillMode: Image.PreserveAspectFit
              smooth: true
            }
          }
        }
      }

      // One of its lines, said in a balloon.
      Rectangle {
        objectName: "newKelmoPopupTalk"
        visible: popup.talkText !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(card.inner, talk.contentWidth + 36)
        height: talk.height + 16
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
        maximumLineCount: 7
        elide: Text.ElideRight
      }

      // What one earns, its book bonus and the oldest one's age; one above the other when long.
      Flow {
        id: stats
        readonly property real third: (width - 2 * spacing) / 3
        // The earnings of high levels are long: then each figure takes a row of its own.
        readonly property bool stacked: Math.max(riceChip.needed, bonusChip.needed, ageChip.needed) > third
        x: card.pad
        width: card.inner
        visible: popup.statsVisible
        spacing: 8
        StatChip {
          id: riceChip
          objectName: "newKelmoPopupRice"
          icon: Atlas.spriteUrl("Sprites/Icons/rice_small")
          captionStrRef: "$상세 생산량$"
          amount: popup.gatherRiceText
        }
        StatChip {
          id: bonusChip
          objectName: "newKelmoPopupBonus"
          icon: Atlas.artUrl("icons/reward_bonusFullUpgrade.svg")
          captionStrRef: "$상세 도감 보너스$"
          amount: "+" + popup.bonusGatherRiceText
          glow: bonusBlinker.alpha
        }
        StatChip {
          id: ageChip
          objectName: "newKelmoPopupAge"
          icon: Atlas.spriteUrl("Sprites/Icons/shop_gatherRefillUsec")
          captionStrRef: "$상세 최고 나이$"
          amount: popup.maxAgeText
        }
      }

      // The book-bonus upgrade, paid in gems.
      KButton {
        objectName: "newKelmoUpgradeButton"
        visible: popup.statsVisible
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(300, card.inner)
        height: 66
        face: Theme.gem
        lip: Theme.gemDeep
        interactable: popup.upgradeInteractable
        iconSource: Atlas.artUrl("icons/gem_small.svg")
        text: popup.upgradeText
        fontSize: Theme.textSmall + 1
        onClicked: popup.Upgrade()
      }

      // The merge-protection switches of the level, while merge machines stand on the bar.
      Column {
        objectName: "newKelmoToggleMergeGroup"
        visible: popup.toggleMergeVisible
        x: card.pad
        width: card.inner
        spacing: 4
        SwitchRow {
          toggleName: "newKelmoSkipAutoMergerToggle"
          labelStrRef: "$상세 자동 합치기 방지$"
          on: popup.toggleAutoMergerIsOn
          onFlipped: (on) => popup.ToggleSkipAutoMerger(on)
        }
        SwitchRow {
          toggleName: "newKelmoSkipManualMergeToggle"
          labelStrRef: "$상세 직접 합치기 방지$"
          on: popup.toggleManualMergeIsOn
          onFlipped: (on) => popup.ToggleSkipManualMerge(on)
        }
      }

      // A costume's on/off switch, or a legendary item's board-or-stash switch.
      SwitchRow {
        visible: popup.toggleCostumeVisible
        x: card.pad
        width: card.inner
        toggleName: "newKelmoCostumeToggle"
        labelStrRef: popup.currentCostumeDataId > 0 ? "$상세 코스튬 입기$" : "$상세 보드에 꺼내기$"
        on: popup.toggleCostumeOrLegendKelmoIsOn
        onFlipped: (on) => popup.ToggleCostume(on)
      }

      // The serving item's range of order levels.
      AutoServingLevelGroupView {
        id: servingView
        objectName: "newKelmoAutoServingGroup"
        visible: popup.autoServingVisible
        anchors.horizontalCenter: parent.horizontalCenter
        width: card.inner
      }

      // The spawning item's interval: minus, the interval, plus.
      Row {
        objectName: "newKelmoSpawnIntervalGroup"
        visible: popup.simpleParameterGroup1Visible
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        KButton {
          objectName: "newKelmoSpawnIntervalDecrease"
          width: 64
          height: 56
          text: "−"
          fontSize: Theme.title
          onClicked: spawnInterval.Decrease()
        }
        Rectangle {
          width: 170
          height: 56
          radius: Theme.radius
          color: Theme.paper
          border.color: Theme.outline
          border.width: Theme.outlineWidth
          KText {
            objectName: "newKelmoSpawnIntervalText"
            anchors.fill: parent
            anchors.margins: 6
            text: spawnInterval.simpleParameterText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: Theme.textSmall
            font.bold: true
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.textMin
          }
        }
        KButton {
          objectName: "newKelmoSpawnIntervalIncrease"
          width: 64
          height: 56
          text: "+"
          fontSize: Theme.title
          onClicked: spawnInterval.Increase()
        }
      }

      // Confirm, with the legend's details and the screenshot share beside it.
      Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 10
        KButton {
          objectName: "newKelmoDetailsButton"
          visible: popup.detailsVisible
          width: 130
          height: 60
          face: Theme.cream
          lip: Theme.creamDeep
          fontSize: Theme.textSmall + 1
          onClicked: popup.OnDetailsButton()
          StaticLocalizedText { strRef: "$상세 자세히 보기$" }
        }
        KButton {
          id: confirm
          objectName: "newKelmoPopupConfirm"
          width: Math.min(200, card.inner - 140)
          height: 60
          onClicked: popup.CloseSubcanvas()
          StaticLocalizedText { strRef: "확인" }
        }
        KButton {
          objectName: "newKelmoShareButton"
          width: 60
          height: 60
          face: Theme.cream
          lip: Theme.creamDeep
          iconSource: Atlas.artUrl("icons/button_screenshot.svg")
          iconSize: 40
          onClicked: popup.ShareScreenshot()
        }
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

  // An oval: a circle squashed to the given height, with an outline.
  component Oval: Item {
    id: oval
    property color fill
    property real edge: Theme.outlineWidth
    Rectangle {
      width: oval.width
      height: oval.width
      radius: width / 2
      color: oval.fill
      border.color: Theme.outline
      border.width: oval.edge * 1.5
      antialiasing: true
      transform: Scale { yScale: oval.height / Math.max(1, oval.width) }
    }
  }

  // A small figure: an icon, a caption over the amount, on a cream pill; a long amount shrinks. The
  // glow (0..1) rings it in honey after it changed.
  component StatChip: Rectangle {
    id: chip
    property url icon
    property string captionStrRef
    property string amount
    property real glow: 0
    readonly property real needed: amountText.implicitWidth + 56
    width: stats.stacked ? stats.width : stats.third
    height: stats.stacked ? 48 : 58
    radius: Theme.radius
    color: Theme.paper
    border.color: Theme.outline
    border.width: 2
    Rectangle {
      anchors.fill: parent
      anchors.margins: -4
      radius: parent.radius + 4
      color: "transparent"
      border.color: Theme.honey
      border.width: 4
      opacity: chip.glow
    }
    Image {
      id: chipIcon
      x: 5
      anchors.verticalCenter: parent.verticalCenter
      width: 30
      height: 30
      sourceSize: Qt.size(60, 60)
      source: chip.icon
    }
    LocalizedText {
      id: caption
      strRef: chip.captionStrRef
      anchors { left: chipIcon.right; leftMargin: 4; right: parent.right; rightMargin: stats.stacked ? parent.width - 150 : 8; top: parent.top; topMargin: stats.stacked ? 14 : 6 }
      height: 18
      color: Theme.cocoaSoft
      font.pixelSize: Theme.textSmall - 2
      fontSizeMode: Text.HorizontalFit
      minimumPixelSize: 9
      elide: Text.ElideRight
    }
    KText {
      id: amountText
      anchors { left: chipIcon.right; leftMargin: stats.stacked ? 110 : 4; right: parent.right; rightMargin: 10; top: stats.stacked ? parent.top : caption.bottom; topMargin: 4; bottom: parent.bottom; bottomMargin: stats.stacked ? 4 : 6 }
      horizontalAlignment: stats.stacked ? Text.AlignRight : Text.AlignLeft
      text: chip.amount
      font.pixelSize: Theme.textSmall + 1
      font.bold: true
      verticalAlignment: Text.AlignVCenter
      fontSizeMode: Text.HorizontalFit
      minimumPixelSize: Theme.textMin
      wrapMode: Text.NoWrap
      maximumLineCount: 1
      elide: Text.ElideRight
    }
  }

  // A switch with its label; the game's state sets it, a tap asks the popup to flip it.
  component SwitchRow: Rectangle {
    id: row
    property string toggleName
    property string labelStrRef
    property bool on: false
    signal flipped(bool on)
    width: card.inner
    height: 56
    radius: Theme.radius
    color: Theme.cream
    border.color: Theme.creamDeep
    border.width: 2
    LocalizedText {
      strRef: row.labelStrRef
      anchors { left: parent.left; leftMargin: 14; right: toggle.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
      font.pixelSize: Theme.textSmall + 1
      font.bold: true
      wrapMode: Text.Wrap
      maximumLineCount: 2
      fontSizeMode: Text.Fit
      minimumPixelSize: Theme.textMin
    }
    KToggle {
      id: toggle
      objectName: row.toggleName
      anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
      checked: row.on
      onToggled: (checked) => {
        row.flipped(checked)
        toggle.checked = Qt.binding(() => row.on)
      }
    }
  }
}
