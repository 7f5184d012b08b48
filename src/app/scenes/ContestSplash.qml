import QtQuick
import Kelmo

// The contest's loading screen: the festival sky with its bunting and trophy while the contest board
// loads behind a progress bar.
Item {
  id: scene
  objectName: "contestSplashScene"

  SingletonManager {
    data: data
    fontManager: fontManager
    kelmoInputSystem: inputSystem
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
  KelmoContestSplash { id: splash }

  Image {
    anchors.fill: parent
    source: Atlas.artUrl("minigames/contest/contest_background.svg")
    fillMode: Image.PreserveAspectCrop
    sourceSize: Qt.size(540, 960)
  }

  Stage {
    anchors.fill: parent

    Image {
      anchors.horizontalCenter: parent.horizontalCenter
      y: 150
      width: 520; height: 260
      source: Atlas.artUrl("minigames/contest/contest_banner.svg")
      sourceSize: Qt.size(1040, 520)
      // The banner sways gently in the wind.
      transformOrigin: Item.Top
      SequentialAnimation on rotation {
        loops: Animation.Infinite
        NumberAnimation { from: -1.5; to: 1.5; duration: 1100; easing.type: Easing.InOutSine }
        NumberAnimation { from: 1.5; to: -1.5; duration: 1100; easing.type: Easing.InOutSine }
      }
    }

    LocalizedText {
      objectName: "contestSplashTitle"
      anchors.horizontalCenter: parent.horizontalCenter
      y: 450
      width: 480
      strRef: "천하제일 켈모대회"
      horizontalAlignment: Text.AlignHCenter
      font.pixelSize: 46
      font.weight: Font.Black
      color: Theme.honey
      style: Text.Outline
      styleColor: Theme.outline
      fontSizeMode: Text.HorizontalFit
      minimumPixelSize: Theme.textLarge
    }

    Image {
      anchors.horizontalCenter: parent.horizontalCenter
      y: 540
      width: 170; height: 170
      source: Atlas.artUrl("minigames/contest/button_contest.svg")
      sourceSize: Qt.size(340, 340)
      SequentialAnimation on y {
        loops: Animation.Infinite
        NumberAnimation { from: 540; to: 526; duration: 700; easing.type: Easing.InOutSine }
        NumberAnimation { from: 526; to: 540; duration: 700; easing.type: Easing.InOutSine }
      }
    }

    Gauge {
      objectName: "contestSplashProgressBar"
      anchors.horizontalCenter: parent.horizontalCenter
      y: 780
      width: 360
      height: 34
      fill: Theme.honey
      fillDeep: Theme.honeyDeep
      value: splash.progress
    }
  }

  Stage {
    anchors.fill: parent
    PopupLayer { id: popups }
  }
}
