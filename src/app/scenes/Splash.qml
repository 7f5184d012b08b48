import QtQuick
import Kelmo

// Start-up scene: a sunny sky with the game's name and a mascot while the board loads.
Item {
  id: scene

  // The start-up scene's managers: the tables load here once for the whole run.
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
  Splash { id: splash }

  Rectangle {
    anchors.fill: parent
    gradient: Gradient {
      GradientStop { position: 0; color: splash.loadingPictureIndex === 1 ? "#F7A76C" : Theme.skyTop }
      GradientStop { position: 1; color: splash.loadingPictureIndex === 1 ? "#FFE3B3" : Theme.skyBottom }
    }
  }

  Stage {
    anchors.fill: parent

    Repeater {
      model: [{ x: 40, y: 120, s: 1.0 }, { x: 330, y: 210, s: 0.8 }, { x: 360, y: 600, s: 0.6 }, { x: 10, y: 520, s: 0.7 }]
      delegate: Cloud { x: modelData.x; y: modelData.y; scale: modelData.s }
    }

    Column {
      visible: splash.loadingVisible
      anchors.horizontalCenter: parent.horizontalCenter
      y: 250
      spacing: 26

      // The name in chunky letters: a dark lip below, the honey face on top.
      Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: title.implicitWidth; height: title.implicitHeight + 6
        Text {
          y: 6
          text: title.text
          font: title.font
          color: Theme.outline
          style: Text.Outline
          styleColor: Theme.outline
        }
        Text {
          id: title
          text: "Kelmo"
          font.family: "Noto Sans"
          font.pixelSize: 90
          font.weight: Font.Black
          color: Theme.honey
          style: Text.Outline
          styleColor: Theme.outline
        }
      }

      Mascot {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 190; height: 170
      }
    }

    Gauge {
      id: bar
      objectName: "splashProgressBar"
      visible: splash.loadingVisible
      anchors.horizontalCenter: parent.horizontalCenter
      y: 760
      width: 360
      height: 34
      value: splash.progress
    }

    KButton {
      objectName: "startButton"
      visible: splash.startButtonVisible
      anchors.horizontalCenter: parent.horizontalCenter
      y: 830
      onClicked: splash.StartLoad()
      StaticLocalizedText { strRef: "시작" }
    }
  }

  Stage {
    anchors.fill: parent
    PopupLayer { id: popups }
  }

  component Cloud: Item {
    width: 170; height: 70
    Rectangle { x: 20; y: 26; width: 130; height: 44; radius: 22; color: "#F2FFFFFF" }
    Rectangle { x: 40; y: 4; width: 64; height: 64; radius: 32; color: "#F2FFFFFF" }
    Rectangle { x: 88; y: 16; width: 50; height: 50; radius: 25; color: "#F2FFFFFF" }
  }

  // The rice-ball mascot, bobbing gently while the board loads.
  component Mascot: Item {
    id: mascot
    Rectangle {
      anchors.horizontalCenter: parent.horizontalCenter
      y: parent.height - 14
      width: parent.width * 0.7; height: 16; radius: 8
      color: "#33000000"
    }
    Rectangle {
      id: body
      width: parent.width; height: parent.height - 8
      SequentialAnimation on y {
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: -14; duration: 700; easing.type: Easing.InOutSine }
        NumberAnimation { from: -14; to: 0; duration: 700; easing.type: Easing.InOutSine }
      }
      radius: width * 0.45
      color: Theme.rice
      border.color: Theme.outline
      border.width: 4
      Rectangle { x: parent.width * 0.28; y: parent.height * 0.42; width: 16; height: 22; radius: 8; color: Theme.outline }
      Rectangle { x: parent.width * 0.64; y: parent.height * 0.42; width: 16; height: 22; radius: 8; color: Theme.outline }
      Rectangle { x: parent.width * 0.16; y: parent.height * 0.60; width: 28; height: 14; radius: 7; color: "#66E8607A" }
      Rectangle { x: parent.width * 0.70; y: parent.height * 0.60; width: 28; height: 14; radius: 7; color: "#66E8607A" }
      Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.62
        width: 26; height: 12; radius: 6
        color: Theme.berryDeep
      }
      Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 4
        width: parent.width * 0.62; height: parent.height * 0.28
        radius: 10
        color: "#2F4A3A"
        border.color: Theme.outline
        border.width: 3
      }
    }
  }
}
