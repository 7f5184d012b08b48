import QtQuick
import Kelmo

// The ball chain on its own board: a wooden tray of 36 balls under a sky, the two ways to play below
// it and the way back above. The scene shares nothing with the game: it reads no save and writes none,
// and the way back goes through the splash, which builds the main board again from its save.
Item {
  id: scene
  objectName: "boardOnlyScene"

  SingletonManager {
    data: data
    fontManager: fontManager
    kelmoInputSystem: inputSystem
    sound: sound
    backButtonHandler: popups.backButtonHandler
    confirmPopup: popups.confirmPopup
    progressMessage: popups.progressMessage
    shortMessage: popups.shortMessage
  }
  Data { id: data }
  FontManager { id: fontManager }
  Binding { target: Theme; property: "fontFamily"; value: fontManager.currentLanguageFont }
  KelmoInputSystem { id: inputSystem }
  AtlasInterceptor {}
  Sound {
    id: sound
    buttonClick: "buttonClick.wav"
  }
  GoToSplashButton { id: goToSplash }

  Rectangle {
    anchors.fill: parent
    gradient: Gradient {
      GradientStop { position: 0; color: Theme.skyTop }
      GradientStop { position: 1; color: Theme.skyBottom }
    }
  }

  Stage {
    anchors.fill: parent

    Item {
      id: content
      width: 540
      height: 960

      Repeater {
        model: [{ x: 300, y: 96, s: 0.9 }, { x: -30, y: 150, s: 0.7 }, { x: 380, y: 760, s: 0.6 }, { x: 10, y: 840, s: 0.8 }]
        delegate: Cloud { x: modelData.x; y: modelData.y; scale: modelData.s }
      }

      // --- the header: the way back and the name ---
      KButton {
        objectName: "boardOnlyBackButton"
        x: 16; y: 18
        width: 112; height: 52
        face: Theme.cream
        lip: Theme.creamDeep
        fontSize: Theme.textSmall
        onClicked: goToSplash.OnClick()
        StaticLocalizedText { strRef: "나가기" }
      }
      Rectangle {
        x: 144; y: 18
        width: 252; height: 52
        radius: 26
        color: Theme.honey
        border.color: Theme.outline
        border.width: Theme.outlineWidth
        Rectangle {
          anchors { left: parent.left; right: parent.right; top: parent.top; margins: 7 }
          height: parent.height * 0.3
          radius: height / 2
          color: Theme.highlight
        }
        LocalizedText {
          objectName: "boardOnlyTitle"
          anchors.fill: parent
          anchors.margins: 8
          strRef: "구슬 잇기"
          font.pixelSize: Theme.textLarge
          font.weight: Font.Black
          color: Theme.cocoa
          horizontalAlignment: Text.AlignHCenter
          verticalAlignment: Text.AlignVCenter
          fontSizeMode: Text.Fit
          minimumPixelSize: Theme.textMin
        }
      }

      // --- the tray with the board ---
      Item {
        id: tray
        x: 20; y: 150
        width: 500; height: 506
        Rectangle {
          anchors.fill: parent
          anchors.topMargin: 10
          radius: Theme.radiusLarge
          color: Theme.woodDark
          border.color: Theme.outline
          border.width: Theme.outlineWidth
        }
        Rectangle {
          anchors.fill: parent
          anchors.bottomMargin: 10
          radius: Theme.radiusLarge
          color: Theme.wood
          border.color: Theme.outline
          border.width: Theme.outlineWidth
          Rectangle {
            anchors.fill: parent
            anchors.margins: 16
            radius: Theme.radius
            color: Theme.woodLight
            border.color: Theme.outline
            border.width: Theme.outlineWidth
          }
        }
        BallBoardView {
          id: board
          x: 30; y: 26
          width: 440; height: 440
        }
      }

      // --- what to do, and the two ways to play ---
      Panel {
        x: 40; y: 700
        width: 460; height: 70
        padding: 10
        radius: Theme.radius
        LocalizedText {
          objectName: "boardOnlyDragHint"
          visible: board.controller.inputMode === 0
          anchors.fill: parent
          strRef: "같은 구슬을 세 개 이상 이어 보세요!"
          font.pixelSize: Theme.text
          font.weight: Font.Bold
          horizontalAlignment: Text.AlignHCenter
          verticalAlignment: Text.AlignVCenter
          fontSizeMode: Text.Fit
          minimumPixelSize: Theme.textMin
        }
        LocalizedText {
          objectName: "boardOnlyHammerHint"
          visible: board.controller.inputMode === 1
          anchors.fill: parent
          strRef: "구슬을 톡 눌러 하나씩 깨 보세요!"
          font.pixelSize: Theme.text
          font.weight: Font.Bold
          horizontalAlignment: Text.AlignHCenter
          verticalAlignment: Text.AlignVCenter
          fontSizeMode: Text.Fit
          minimumPixelSize: Theme.textMin
        }
      }
      Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 800
        spacing: 24
        ModeButton {
          objectName: "boardOnlyDragModeButton"
          mode: 0
          iconSource: Atlas.artUrl("minigames/ballboard/mode_chain.svg")
          StaticLocalizedText { strRef: "잇기" }
        }
        ModeButton {
          objectName: "boardOnlyHammerModeButton"
          mode: 1
          iconSource: Atlas.artUrl("minigames/ballboard/mode_hammer.svg")
          StaticLocalizedText { strRef: "망치" }
        }
      }
    }
  }

  Stage {
    anchors.fill: parent
    PopupLayer { id: popups }
  }

  // One way to play: honey while chosen, cream otherwise, bobbing gently while chosen.
  component ModeButton: KButton {
    id: modeButton
    property int mode
    readonly property bool chosen: board.controller.inputMode === mode
    width: 200; height: 84
    face: chosen ? Theme.honey : Theme.cream
    lip: chosen ? Theme.honeyDeep : Theme.creamDeep
    iconSize: 52
    onClicked: board.controller.inputMode = mode
  }

  component Cloud: Item {
    width: 170; height: 70
    Rectangle { x: 20; y: 26; width: 130; height: 44; radius: 22; color: "#F2FFFFFF" }
    Rectangle { x: 40; y: 4; width: 64; height: 64; radius: 32; color: "#F2FFFFFF" }
    Rectangle { x: 88; y: 16; width: 50; height: 50; radius: 25; color: "#F2FFFFFF" }
  }
}
