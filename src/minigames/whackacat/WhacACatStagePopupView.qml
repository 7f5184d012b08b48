import QtQuick
import Kelmo

// The cat game's stage list: a cream card with the game's name, the best score so far, one button per
// stage (its name, fee and two rows of difficulty paws, or a lock with the score that reveals it) and
// the switch that stills the board on hits. Its close button and the back key close it through the
// popup's Close(), which turns the periodic save back on.
PopupCanvas {
  id: canvas
  objectName: "whacACatStagePopup"
  property alias popup: popup
  property alias subcanvas: subcanvas

  appearTarget: card

  Subcanvas {
    id: subcanvas
    canvas: canvas
    doNotCloseOnBackButton: true
  }
  WhacACatStagePopup {
    id: popup
    subcanvas: subcanvas
    onAppear: canvas.appear()
  }

  Item {
    id: card
    objectName: "whacACatStagePopupBody"
    width: 500
    height: Math.min(canvas.height - 80, column.implicitHeight + 48)
    x: (canvas.width - width) / 2
    y: Math.max(40, (canvas.height - height) / 2)

    MouseArea { anchors.fill: parent }
    Panel { anchors.fill: parent }

    Column {
      id: column
      x: 20; y: 22
      width: card.width - 40
      spacing: 10

      Row {
        spacing: 10
        Image {
          width: 52; height: 52
          source: Atlas.artUrl("minigames/whackacat/button.svg")
          sourceSize: Qt.size(104, 104)
        }
        LocalizedText {
          strRef: "$고양이 미니게임 제목$"
          width: column.width - 62 - 60
          height: 52
          verticalAlignment: Text.AlignVCenter
          wrapMode: Text.NoWrap
          fontSizeMode: Text.HorizontalFit
          font.pixelSize: Theme.title
          font.bold: true
        }
      }
      KText {
        objectName: "whacACatHighscore"
        width: column.width
        text: popup.highscoreText
        color: Theme.cocoaSoft
        font.pixelSize: Theme.text
        horizontalAlignment: Text.AlignHCenter
      }
      Repeater {
        model: popup.stageButtonCount
        StageButton { stageIndex: index; stagePopup: popup; width: column.width }
      }
      KToggle {
        objectName: "whacACatShakeSuppressionToggle"
        anchors.horizontalCenter: parent.horizontalCenter
        checked: popup.shakeSuppression
        onToggled: (on) => popup.shakeSuppression = on
        StaticLocalizedText { strRef: "$고양이 미니게임 흔들림 끄기$" }
      }
    }

    CloseButton {
      objectName: "whacACatStagePopupCloseButton"
      anchors { right: parent.right; top: parent.top; margins: -10 }
      onClicked: {
        SoundInstance.PlayButtonClick()
        popup.Close()
      }
    }
  }

  // One stage: revealed, a honey button with the stage's name, fee and paws; hidden, a lock and the
  // score that reveals it.
  component StageButton: Item {
    id: stageItem
    property int stageIndex: 0
    property QtObject stagePopup: null
    objectName: "whacACatStage" + (stageIndex + 1)
    height: 84

    WhacACatStageButton { id: stage; popup: stageItem.stagePopup; stageIndex: stageItem.stageIndex }

    Item {
      id: face
      anchors.fill: parent
      scale: area.pressed && stage.revealed ? 0.96 : 1
      Behavior on scale { NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutQuad } }
      Rectangle {
        anchors.fill: parent
        anchors.topMargin: 4
        radius: Theme.radius
        color: stage.revealed ? Theme.honeyDeep : Theme.woodDark
        border.color: Theme.outline; border.width: Theme.outlineWidth
      }
      Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: 4
        radius: Theme.radius
        color: stage.revealed ? Theme.honey : Theme.creamDeep
        border.color: Theme.outline; border.width: Theme.outlineWidth
      }
      // Revealed: name and paws on the left, the fee on the right.
      Item {
        objectName: "whacACatStageRevealed"
        anchors.fill: parent
        visible: stage.revealed
        KText {
          x: 16; y: 8
          width: parent.width - 150
          height: 30
          text: stage.titleText
          font.pixelSize: Theme.text
          font.bold: true
          wrapMode: Text.NoWrap
          fontSizeMode: Text.HorizontalFit
          elide: Text.ElideRight
          verticalAlignment: Text.AlignVCenter
        }
        Column {
          x: 16; y: 42
          spacing: 3
          Paws { lit: stage.difficulty1; tone: Theme.berry }
          Paws { lit: stage.difficulty2; tone: Theme.cocoa }
        }
        Rectangle {
          anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter; verticalCenterOffset: -2 }
          width: 112; height: 44; radius: 22
          color: Theme.cream
          border.color: Theme.outline; border.width: Theme.outlineWidth
          Image {
            x: 6; anchors.verticalCenter: parent.verticalCenter
            width: 32; height: 32
            source: Atlas.spriteUrl("Sprites/Icons/gem_small")
            sourceSize: Qt.size(64, 64)
          }
          KText {
            x: 42; anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 50
            text: stage.priceText
            font.pixelSize: Theme.text
            font.bold: true
            wrapMode: Text.NoWrap
            fontSizeMode: Text.HorizontalFit
          }
        }
      }
      // Hidden: the lock and what it takes.
      Row {
        objectName: "whacACatStageHidden"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -2
        spacing: 10
        visible: !stage.revealed
        Image {
          width: 40; height: 40
          anchors.verticalCenter: parent.verticalCenter
          source: Atlas.spriteUrl("Sprites/Icons/lock")
          sourceSize: Qt.size(80, 80)
        }
        KText {
          anchors.verticalCenter: parent.verticalCenter
          width: Math.min(implicitWidth, stageItem.width - 90)
          text: stage.unlockConditionText
          color: Theme.cocoaSoft
          font.pixelSize: Theme.text
          font.bold: true
          wrapMode: Text.NoWrap
          fontSizeMode: Text.HorizontalFit
        }
      }
    }
    MouseArea {
      id: area
      anchors.fill: parent
      enabled: stage.revealed
      onClicked: {
        SoundInstance.PlayButtonClick()
        stage.SelectStage()
      }
    }
  }

  // A row of five paw marks, the first `lit` of them coloured.
  component Paws: Row {
    property int lit: 0
    property color tone: Theme.berry
    spacing: 4
    Repeater {
      model: 5
      Rectangle {
        width: 14; height: 14; radius: 7
        color: index < lit ? tone : Theme.cream
        border.color: Theme.outline; border.width: 2
      }
    }
  }
}
