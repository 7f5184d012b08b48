import QtQuick
import Kelmo

// The cat game's window over the board: the yard, the score strip along the top (hits, misses, escapes
// and the clock), the grid of holes and the close button. A press anywhere in the yard is a tap at a
// cat. The back key asks the game, which asks the player while a game runs.
PopupCanvas {
  id: canvas
  objectName: "whacACatWindow"
  property alias game: game
  property alias subcanvas: subcanvas
  // The stage popup, the banner of the game's end and the board's interface group.
  property QtObject stagePopup: null
  property QtObject stagePopupSubcanvas: null
  property QtObject modalBannerPopup: null
  property QtObject mainCanvasGroup: null
  // The rice picture that flies from the result dialog.
  property Component rewardRicePrefab: null

  dims: false
  appearTarget: hud

  Subcanvas {
    id: subcanvas
    canvas: canvas
    doNotCloseOnBackButton: true
    onStateChanged: if (subcanvas.isOpen) canvas.appear()
  }
  WhacACatMinigame {
    id: game
    subcanvas: subcanvas
    stagePopupSubcanvas: canvas.stagePopupSubcanvas
    stagePopup: canvas.stagePopup
    modalBannerPopup: canvas.modalBannerPopup
    mainCanvasGroup: canvas.mainCanvasGroup
    holeGridLayoutGroup: grid
    shake: boardShake
    poofGroup: poofLayer
    rewardRicePrefab: canvas.rewardRicePrefab
    touchEffectPrefab: Component {
      Image {
        objectName: "whacACatTouchEffect"
        width: 32; height: 32
        source: Atlas.artUrl("minigames/whackacat/tap_star.svg")
        sourceSize: Qt.size(64, 64)
        NumberAnimation on opacity { from: 1; to: 0; duration: 600; easing.type: Easing.InQuad }
      }
    }
  }

  Image {
    anchors.fill: parent
    source: Atlas.artUrl("minigames/whackacat/background.svg")
    sourceSize: Qt.size(540, 960)
    fillMode: Image.PreserveAspectCrop
  }
  MouseArea {
    objectName: "whacACatTouchArea"
    anchors.fill: parent
    onPressed: (mouse) => {
      const at = mapToItem(null, mouse.x, mouse.y)
      game.OnPointerDown(at.x, at.y)
    }
  }

  // The score strip: the stage's name and clock over three counters.
  Item {
    id: hud
    x: 16; y: 18
    width: parent.width - 32 - 62
    height: 128
    Panel {
      anchors.fill: parent
      radius: Theme.radius
    }
    KText {
      objectName: "whacACatStageTitle"
      x: 18; y: 10
      width: parent.width * 0.55
      height: 30
      text: game.stageTitle
      font.pixelSize: Theme.text
      font.bold: true
      wrapMode: Text.NoWrap
      fontSizeMode: Text.HorizontalFit
      elide: Text.ElideRight
      verticalAlignment: Text.AlignVCenter
    }
    Rectangle {
      anchors { right: parent.right; rightMargin: 14; top: parent.top; topMargin: 8 }
      width: 164; height: 36; radius: 18
      color: game.remainTimeText === "BONUS TIME" ? Theme.berry : Theme.honey
      border.color: Theme.outline; border.width: Theme.outlineWidth
      KText {
        objectName: "whacACatRemainTime"
        anchors.centerIn: parent
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        text: game.remainTimeText
        color: game.remainTimeText === "BONUS TIME" ? Theme.white : Theme.cocoa
        font.pixelSize: Theme.text
        font.bold: true
        wrapMode: Text.NoWrap
        fontSizeMode: Text.HorizontalFit
      }
    }
    Row {
      id: counters
      x: 14; y: 54
      spacing: 8
      readonly property real counterWidth: (hud.width - 28 - 2 * spacing) / 3
      Counter { objectName: "whacACatScore"; labelRef: "$고양이 미니게임 맞힘$"; value: game.scoreText; tone: Theme.leaf; width: counters.counterWidth }
      Counter { objectName: "whacACatMiss"; labelRef: "$고양이 미니게임 감점$"; value: game.missText; tone: Theme.berry; width: counters.counterWidth }
      Counter { objectName: "whacACatRunaway"; labelRef: "$고양이 미니게임 도망$"; value: game.runawayCountText; tone: Theme.gem; width: counters.counterWidth }
    }
  }
  CloseButton {
    objectName: "whacACatCloseButton"
    anchors { right: parent.right; rightMargin: 12; top: parent.top; topMargin: 20 }
    onClicked: {
      SoundInstance.PlayButtonClick()
      game.CloseWindow()
    }
  }

  // The holes, jolted on a hit within the little square beside them.
  Item {
    id: boardHolder
    x: 0; y: 170
    width: parent.width
    height: parent.height - 200
    Item { id: shakeArea; x: -7; y: -7; width: 14; height: 14 }
    Item {
      id: shaken
      width: boardHolder.width; height: boardHolder.height
      WhacACatShake { id: boardShake; shakeArea: shakeArea }
      Grid {
        id: grid
        anchors.centerIn: parent
        columns: 3
        rowSpacing: 8
        columnSpacing: 6
        Repeater {
          model: 16
          WhacACatHoleView { game: canvas.game; holeNumber: index }
        }
      }
    }
  }
  // Touch stars and puffs over everything.
  Item { id: poofLayer; objectName: "whacACatPoofGroup"; anchors.fill: parent }

  // One counter of the strip: a coloured pill with its name over the value.
  component Counter: Rectangle {
    property string labelRef
    property string value
    property color tone
    height: 62
    radius: 14
    color: Theme.paper
    border.color: tone; border.width: Theme.outlineWidth
    LocalizedText {
      strRef: parent.labelRef
      anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 4 }
      width: parent.width - 10
      horizontalAlignment: Text.AlignHCenter
      wrapMode: Text.NoWrap
      fontSizeMode: Text.HorizontalFit
      font.pixelSize: Theme.textSmall
      color: Theme.cocoaSoft
    }
    KText {
      anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 4 }
      width: parent.width - 10
      horizontalAlignment: Text.AlignHCenter
      text: parent.value
      wrapMode: Text.NoWrap
      fontSizeMode: Text.HorizontalFit
      font.pixelSize: Theme.textLarge
      font.bold: true
    }
  }
}
