import QtQuick
import Kelmo

// The contest: a festival board under bunting. The panel at the top keeps the time, the highest level
// and the orders filled; the order plates hang under it; level-1 Kelmo pop up on the board to be merged.
// The scene runs without the main board: its hub is the contest itself, which reads the save only for
// the language and the sound and never writes it.
Item {
  id: scene
  objectName: "contestScene"

  SingletonManager {
    data: data
    contestKelmoSpawner: hub
    sound: sound
    fontManager: fontManager
    kelmoCamera: kelmoCamera
    kelmoInputSystem: inputSystem
    backButtonHandler: popups.backButtonHandler
    confirmPopup: popups.confirmPopup
    progressMessage: popups.progressMessage
    shortMessage: popups.shortMessage
    poofPooler: boardEffects.poofPooler
    poofLightningPooler: boardEffects.poofLightningPooler
    gatherRicePooler: boardEffects.gatherRicePooler
    feverManager: fever
  }
  Data { id: data }
  FontManager { id: fontManager }
  Binding { target: Theme; property: "fontFamily"; value: fontManager.currentLanguageFont }
  KelmoInputSystem { id: inputSystem }
  AtlasInterceptor {}
  KelmoCamera { id: kelmoCamera; mainCamera: stage.canvas }
  Sound {
    id: sound
    objectName: "sound"
    kelmoNew: "kelmoNew.wav"
    wipeStainFinish: "wipeStainFinish.wav"
    tadaG: "tadaG.wav"
    snap: "snap.wav"
    feverBgm: "feverTime.wav"
    jingleAchievement: "jingleAchievement.wav"
    dingaling: "dingaling.wav"
    normalBgms: ["bgmNormal.wav"]
  }

  ContestKelmoSpawner {
    id: hub
    objectName: "contestKelmoSpawner"
    kelmoPooler: boardItems.pooler
    spawnRect: boardItems
    specialFeatureGroup: specialFeatures.group
    orderPlateRect: orders.rect
    modalBannerPopup: modalBanner.banner
    contestPopup: contestPanel.popup
    contestDecoGroup: deco
    disabledAtStartList: [hint]
    spawnCapacityScaler: capacityScaler
    maxSpawnCountGuideArrow: guideArrow
    mainCamera: stage.canvas
    // A quick timer and a small board, so that a good player reaches all four orders.
    initialRemainTime: 30
    initialSpawnInterval: 1
    initialMaxSpawnCount: 5
    // A gentle pop of the capacity badge: each item, and twice as much for more room.
    spawnCapacityScaleValue: 1.25
  }
  // The board's fever: it stays locked on a contest board, whose items never reach its level.
  FeverManager {
    id: fever
    objectName: "feverManager"
    modalBannerPopup: modalBanner.banner
    feverGroup: feverLayer.subcanvas
    feverAlert: feverLayer.alert
    rewardRicePrefab: feverLayer.ricePrefab
  }

  // The festival sky.
  Image {
    anchors.fill: parent
    source: Atlas.artUrl("minigames/contest/contest_background.svg")
    fillMode: Image.PreserveAspectCrop
    sourceSize: Qt.size(540, 960)
  }

  Stage {
    id: stage
    objectName: "Canvas"
    anchors.fill: parent

    // Bunting and the banner along the top, shown when the contest opens.
    Item {
      id: deco
      objectName: "contestDecoGroup"
      visible: false
      x: 0; y: -6
      width: 540; height: 150
      Image {
        anchors.fill: parent
        source: Atlas.artUrl("minigames/contest/contest_banner.svg")
        sourceSize: Qt.size(1080, 300)
        fillMode: Image.PreserveAspectFit
      }
    }
    // A word for the moment before the contest opens.
    LocalizedText {
      id: hint
      anchors.centerIn: parent
      strRef: "천하제일 켈모대회"
      font.pixelSize: Theme.title
      font.weight: Font.Black
      color: Theme.cocoa
    }

    ContestPopupView { id: contestPanel; x: 20; y: 132 }

    // The order plates of the contest's orders.
    Item {
      objectName: "orderArea"
      x: 20; y: 238
      width: 500; height: 70
      OrderArea { id: orders; width: 440; height: parent.height }
    }

    // The board: a wooden floor where the Kelmo pop up and merge.
    Item {
      id: board
      objectName: "contestBoard"
      x: 20; y: 316
      width: 500; height: 500

      Rectangle {
        anchors.fill: parent
        anchors.topMargin: 8
        radius: Theme.radiusLarge
        color: Theme.woodDark
        border.color: Theme.outline; border.width: Theme.outlineWidth
      }
      Image {
        anchors.fill: parent
        anchors.bottomMargin: 8
        source: Atlas.artUrl("floors/floor_00.svg")
        sourceSize: Qt.size(500, 640)
        fillMode: Image.Stretch
        Rectangle {
          anchors.fill: parent
          radius: Theme.radiusLarge
          color: "transparent"
          border.color: Theme.outline; border.width: Theme.outlineWidth
        }
      }

      BoardItems { id: boardItems }

      // The board's capacity: items on it against the most it holds.
      Rectangle {
        id: capacityBadge
        objectName: "spawnCount"
        z: 50
        anchors { right: parent.right; top: parent.top; margins: 10 }
        width: capacityText.implicitWidth + 28; height: 36; radius: 18
        color: Theme.cream
        border.color: Theme.outline; border.width: Theme.outlineWidth
        scale: capacityScaler.scale
        ScaleToOne { id: capacityScaler }
        KText {
          id: capacityText
          anchors.centerIn: parent
          text: hub.spawnCountText
          font.pixelSize: Theme.text
          font.bold: true
        }
      }
      MaxSpawnCountGuideArrow {
        id: guideArrow
        z: 50
        visible: false
        anchors { horizontalCenter: capacityBadge.horizontalCenter; top: capacityBadge.bottom; topMargin: 4 }
      }

      // The special-features bar; a contest board has no machines of its own.
      SpecialFeaturesBar {
        id: specialFeatures
        z: 45
        lootBoxTemplate: Component { LootBoxView {} }
        lootBox2Template: Component { LootBox2View {} }
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 10; rightMargin: 10; bottomMargin: 12 }
      }
    }

    BoardEffects { id: boardEffects; anchors.fill: parent }
  }

  // The banner of the countdown and the end with its way out, then dialogs and toasts over everything.
  Stage {
    anchors.fill: parent
    FeverLayer { id: feverLayer; fever: fever }
    ModalBanner { id: modalBanner; blockTarget: stage }
    PopupLayer { id: popups }
  }
}
