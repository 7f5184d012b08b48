import QtQuick
import Kelmo

// The board scene: a wooden board under a sky. The board's own pieces join it step by step.
Item {
  id: scene
  objectName: "mainScene"

  // The scene's managers. The play log opens first so that the registry hands it to the platform layer.
  KelmoLogManager { id: logManager; executionOrder: -200000 }
  SingletonManager {
    data: data
    kelmoSpawner: hub
    saveLoadManager: saveLoadManager
    poofPooler: boardEffects.poofPooler
    poofLightningPooler: boardEffects.poofLightningPooler
    gatherRicePooler: boardEffects.gatherRicePooler
    stainSpawner: stainArea.spawner
    sound: sound
    fontManager: fontManager
    vibration: vibration
    platformInterface: platformInterface
    kelmoInputSystem: inputSystem
    backButtonHandler: popups.backButtonHandler
    confirmPopup: popups.confirmPopup
    progressMessage: popups.progressMessage
    shortMessage: popups.shortMessage
  }
  Data { id: data }
  FontManager { id: fontManager }
  Sound {
    id: sound
    objectName: "sound"
    buttonClick: "buttonClick.wav"
    kelmoNew: "kelmoNew.wav"
    wipeStain: "wipeStain.wav"
    wipeStainFinish: "wipeStainFinish.wav"
    tadaA: "tadaA.wav"
    tadaF: "tadaF.wav"
    tadaG: "tadaG.wav"
    softTada: "softTada.wav"
    error: "error.wav"
    snap: "snap.wav"
    rubberImpact: "rubberImpact.wav"
    correctlyFinished: "correctlyFinished.wav"
    correctlyFinishedMild: "correctlyFinishedMild.wav"
    whacACatBgm: "whacACatGame.wav"
    feverBgm: "feverTime.wav"
    whooshAir: "whooshAir.wav"
    jingleAchievement: "jingleAchievement.wav"
    errorBuzzer: "errorBuzzer.wav"
    gatherStoredMax: "gatherStoredMax.wav"
    longTada: "longTada.wav"
    dingaling: "dingaling.wav"
    normalBgms: ["bgmNormal.wav", "bgmSummer.wav", "bgmWhacACat.wav", "bgmLucky.wav", "bgmFever.wav", "bgmLab.wav"]
  }
  SaveLoadManager { id: saveLoadManager }
  KelmoSpawner {
    id: hub
    objectName: "kelmoSpawner"
    saveLoadManager: saveLoadManager
    spawnRect: board
    animatedIncrementParent: flyingIcons
    gemImage: gemIcon
  }
  MusicSelector { objectName: "musicSelector"; music: MusicSelector.Normal }
  Binding { target: Theme; property: "fontFamily"; value: fontManager.currentLanguageFont }
  PlatformInterface { id: platformInterface }
  Platform {
    executionOrder: -90000
    platformEditor: PlatformEditor {}
    platformAndroid: PlatformAndroid {}
    platformIos: PlatformIos {}
    platformSwitch: PlatformSwitch {}
    platformDesktop: PlatformDesktop {}
    platformInterface: platformInterface
  }
  KelmoInputSystem { id: inputSystem }
  Vibration { id: vibration }

  Rectangle {
    anchors.fill: parent
    gradient: Gradient {
      GradientStop { position: 0; color: Theme.skyTop }
      GradientStop { position: 0.55; color: Theme.skyBottom }
    }
  }

  Stage {
    id: stage
    anchors.fill: parent

    // The wooden board.
    Item {
      id: board
      objectName: "board"
      x: 20; y: 170
      width: 500
      height: stage.canvas.height - 320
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
        clip: true
        Repeater {
          model: 9
          delegate: Rectangle {
            x: 14; width: board.width - 28
            y: 30 + index * ((board.height - 60) / 9)
            height: 3; radius: 1.5
            color: Theme.woodLight
            opacity: 0.55
          }
        }
      }
      // Stains share the board's centre as their origin.
      StainArea {
        id: stainArea
        anchors.fill: parent
        anchors.margins: 40
      }
    }

    BoardEffects {
      id: boardEffects
      anchors.fill: parent
    }

    // The gem counter (a stand-in until the counters' bar lands).
    Rectangle {
      x: stage.canvas.width - width - 16
      y: 24
      width: 150
      height: 48
      radius: height / 2
      color: Theme.paper
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      Image {
        id: gemIcon
        objectName: "gemIcon"
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        width: 40
        height: 40
        source: Atlas.spriteUrl("Sprites/Icons/gem_small")
        sourceSize: Qt.size(80, 80)
      }
      Text {
        anchors.left: gemIcon.right
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        text: hub.gemText
        color: Theme.cocoa
        font.pixelSize: Theme.textLarge
        font.bold: true
      }
    }

    // Icons that fly to a counter cross everything on the board.
    Item {
      id: flyingIcons
      anchors.fill: parent
      z: 100
    }
  }

  // Dialogs, progress messages and toasts stand over everything.
  Stage {
    anchors.fill: parent
    PopupLayer { id: popups }
  }
  AtlasInterceptor {}
}
