import QtQuick
import Kelmo

// The tile-linking game: a tea-house table under paper lanterns. The way out, the stage title and the
// countdown sit at the top, the coins below them while the stage list is open, the board of tiles in
// the middle. The scene runs without the board: its controller reads and writes the save itself.
Item {
  id: scene
  objectName: "mahjongScene"

  // The scene's managers: the play log first, then the registry, which publishes the services and the
  // scene's hub.
  KelmoLogManager { executionOrder: -200000 }
  SingletonManager {
    data: data
    mahjongKelmoSpawner: hub
    sound: sound
    fontManager: fontManager
    platformInterface: platformInterface
    kelmoInputSystem: inputSystem
    backButtonHandler: popups.backButtonHandler
    confirmPopup: popups.confirmPopup
    progressMessage: popups.progressMessage
    shortMessage: popups.shortMessage
    platformAdMobAdsInit: adsInit
    platformAdMobAds: ads
  }
  Data { id: data }
  FontManager { id: fontManager }
  Binding { target: Theme; property: "fontFamily"; value: fontManager.currentLanguageFont }
  PlatformInterface { id: platformInterface }
  PlatformAdMobAdsInit { id: adsInit; platformAdMobAds: ads }
  PlatformAdMobAds { id: ads }
  KelmoInputSystem { id: inputSystem }
  AtlasInterceptor {}
  Sound {
    id: sound
    buttonClick: "buttonClick.wav"
    error: "error.wav"
    snap: "snap.wav"
    tadaA: "tadaA.wav"
    normalBgms: ["bgmLab.wav"]
  }
  MahjongKelmoSpawner { id: hub; objectName: "mahjongKelmoSpawner"; mahjong: controller }

  Mahjong {
    id: controller
    objectName: "mahjong"
    blockBodySprites: [
      "Sprites/kelm/kelm_00_000", "Sprites/kelm/kelm_00_001", "Sprites/kelm/kelm_00_002", "Sprites/kelm/kelm_00_003",
      "Sprites/kelm/kelm_00_004", "Sprites/kelm/kelm_00_005", "Sprites/kelm/kelm_00_006", "Sprites/kelm/kelm_00_007",
      "Sprites/kelm/kelm_00_008", "Sprites/kelm/kelm_00_009", "Sprites/kelm/kelm_00_010", "Sprites/kelm/kelm_00_011",
      "Sprites/kelm/kelm_00_012", "Sprites/kelm/kelm_00_013", "Sprites/kelm/kelm_00_014", "Sprites/kelm/kelm_00_015"
    ]
    blockBodySpriteTimeEffect: "minigames/tile/tile_time.svg"
    rewardVideoSprite: Atlas.artUrl("minigames/tile/retry_video.svg").toString()
    guideImageSprites: [
      Atlas.artUrl("minigames/tile/guide_general.svg").toString(),
      Atlas.artUrl("minigames/tile/guide_links.svg").toString(),
      Atlas.artUrl("minigames/tile/guide_wrong.svg").toString()
    ]
    mahjongGrid: boardGrid
    blockTemplate: tileTemplate
    mahjongLinkLineGroup: linkLineGroup
    linkLineTemplate: linkLineTemplate
    mahjongPoofGroup: poofGroup
    poofTemplate: poofTemplate
    workingSet: [ringA.selection, ringB.selection]
    mahjongStagePopup: stagePopup.popup
    mahjongCoinGroup: coinGroup.group
    mahjongForegroundGroupAlpha: foregroundFade
    mahjongForegroundGroup: foreground
    timerGroup: timerFade
    stageNameTextGroup: titleFade
    selectSound: "tileSelect.wav"
    linkSound: "tileLink.wav"
    clearSound: "tileClear.wav"
  }

  Component { id: tileTemplate; MahjongTileView {} }
  Component { id: linkLineTemplate; MahjongLinkLineView {} }
  Component { id: poofTemplate; MahjongPuffView {} }

  // The tea-house backdrop.
  Rectangle {
    anchors.fill: parent
    color: "#F3D9A6"
  }
  Image {
    anchors.fill: parent
    source: Atlas.artUrl("minigames/tile/tile_background.svg")
    fillMode: Image.PreserveAspectCrop
    sourceSize.width: 540
    sourceSize.height: 960
  }

  Stage {
    id: stage
    anchors.fill: parent

    Item {
      id: content
      width: 540
      height: 960
      y: controller.notchActive ? 40 : 0

      // --- the board: tiles, the link lines over them, the puffs and the two rings ---
      Item {
        id: foreground
        objectName: "mahjongForeground"
        x: 6; y: 150
        width: 528; height: 760
        transformOrigin: Item.Center
        CanvasGroup { id: foregroundCanvas }
        CanvasGroupAlpha { id: foregroundFade; canvasGroup: foregroundCanvas }

        Grid {
          id: boardGrid
          objectName: "mahjongGrid"
          anchors.centerIn: parent
          columns: 1
          spacing: 0
        }
        Item { id: linkLineGroup; anchors.fill: parent; z: 4 }
        Item { id: poofGroup; anchors.fill: parent; z: 5 }
        MahjongRingView { id: ringA }
        MahjongRingView { id: ringB }
      }

      // --- the header: the way out, the stage title and the countdown ---
      Item {
        id: header
        z: 2
        width: 540; height: 140
        KButton {
          objectName: "mahjongLeaveButton"
          x: 14; y: 18
          width: 104; height: 52
          face: Theme.cream
          lip: Theme.creamDeep
          fontSize: Theme.textSmall
          clickSound: false
          onClicked: controller.ConfirmSaveAndGoToMain()
          StaticLocalizedText { strRef: "나가기" }
        }

        Item {
          id: titleGroup
          x: 130; y: 16
          width: 280; height: 56
          CanvasGroup { id: titleCanvas }
          CanvasGroupAlpha { id: titleFade; canvasGroup: titleCanvas }
          Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Theme.paper
            border.color: Theme.outline
            border.width: Theme.outlineWidth
          }
          KText {
            objectName: "mahjongStageName"
            anchors.fill: parent
            anchors.margins: 8
            text: controller.stageNameText
            font.pixelSize: Theme.textLarge
            font.weight: Font.Black
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.textMin
          }
        }

        Item {
          id: timerGroup
          x: 14; y: 84
          width: 512; height: 48
          CanvasGroup { id: timerCanvas }
          CanvasGroupAlpha { id: timerFade; canvasGroup: timerCanvas }
          Gauge {
            objectName: "mahjongTimerGauge"
            x: 58; y: 10
            width: parent.width - 58; height: 28
            value: controller.timerGaugeFill
            fill: controller.timerGaugeFill > 0.25 ? Theme.leaf : Theme.berry
            fillDeep: controller.timerGaugeFill > 0.25 ? Theme.leafDeep : Theme.berryDeep
          }
          Rectangle {
            width: 52; height: 48
            radius: 24
            color: Theme.honey
            border.color: Theme.outline
            border.width: Theme.outlineWidth
            KText {
              objectName: "mahjongTimer"
              anchors.fill: parent
              anchors.margins: 4
              text: controller.timerText
              color: Theme.cocoa
              font.pixelSize: Theme.textLarge
              font.weight: Font.Black
              horizontalAlignment: Text.AlignHCenter
              verticalAlignment: Text.AlignVCenter
              fontSizeMode: Text.Fit
              minimumPixelSize: Theme.textMin
            }
          }
        }
      }

      // The coins, shown while the stage list is open.
      MahjongCoinGroupView {
        id: coinGroup
        z: 2
        x: 130; y: 18
      }

      // The way back to the stage list while no stage runs.
      KButton {
        objectName: "openStagePopupButton"
        visible: controller.openStagePopupButtonVisible
        anchors.horizontalCenter: parent.horizontalCenter
        y: 890
        width: 220; height: 56
        face: Theme.honey
        lip: Theme.honeyDeep
        clickSound: false
        onClicked: controller.OpenStagePopupFromButton()
        StaticLocalizedText { strRef: "스테이지 선택" }
      }

      KText {
        objectName: "mahjongSeed"
        x: 14; y: 936
        text: controller.stageSeedText
        color: Theme.cocoaSoft
        opacity: 0.6
        font.pixelSize: Theme.textMin
      }

      MahjongStagePopupView {
        id: stagePopup
        z: 1
        anchors.fill: parent
        mahjong: controller
      }
    }
  }

  Stage {
    anchors.fill: parent
    PopupLayer { id: popups }
    LocalAdOverlay { z: 2000 }
  }
}
