import QtQuick
import Kelmo
import KelmoDev

// Developer scene: localised labels in the current language's font. Tap to switch the language.
Item {
  id: scene
  objectName: "textSamplerScene"

  FontManager { id: fonts }
  TextSampler {
    id: sampler
    executionOrder: -100
    fontManager: fonts
  }
  // Widgets that take the theme's font follow the language too.
  Binding { target: Theme; property: "fontFamily"; value: fonts.currentLanguageFont }

  Rectangle {
    anchors.fill: parent
    gradient: Gradient {
      GradientStop { position: 0; color: Theme.skyTop }
      GradientStop { position: 0.6; color: Theme.skyBottom }
    }
  }

  Stage {
    id: stage
    anchors.fill: parent

    Column {
      x: 30
      y: 40
      width: 480
      spacing: Theme.gap * 1.5

      Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: languageName.implicitWidth + 56
        height: languageName.implicitHeight + 20
        radius: height / 2
        color: Theme.honey
        border.color: Theme.outline
        border.width: Theme.outlineWidth
        LocalizedText {
          id: languageName
          objectName: "languageName"
          anchors.centerIn: parent
          strRef: "현재 언어"
          font.pixelSize: Theme.title
          font.bold: true
        }
      }
      Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: languageName.font.family
        font.family: "Noto Sans CJK KR"
        font.pixelSize: Theme.textSmall
        color: Theme.cocoaSoft
      }

      Panel {
        width: parent.width
        height: story.implicitHeight + 2 * padding
        LocalizedText {
          id: story
          objectName: "story"
          width: parent.width
          strRef: "켈모 소개"
          font.pixelSize: Theme.textLarge
          lineHeight: 1.15
        }
      }

      Row {
        width: parent.width
        spacing: Theme.gap
        Panel {
          width: 170
          height: narrow.implicitHeight + 2 * padding
          face: Theme.creamDeep
          LocalizedText {
            id: narrow
            objectName: "narrow"
            width: parent.width
            strRef: "켈모 소개"
            font.pixelSize: Theme.textSmall
          }
        }
        Column {
          width: parent.width - 170 - Theme.gap
          spacing: Theme.gap
          LocalizedText {
            objectName: "twoLines"
            width: parent.width
            strRef: "두 줄"
            horizontalAlignment: Text.AlignHCenter
          }
          KButton {
            objectName: "mergeButton"
            anchors.horizontalCenter: parent.horizontalCenter
            StaticLocalizedText { strRef: "합치기" }
          }
          KButton {
            objectName: "gatherButton"
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            face: Theme.leaf
            lip: Theme.leafDeep
            StaticLocalizedText { strRef: "밥풀 모으기" }
          }
        }
      }
    }

    Text {
      anchors.horizontalCenter: parent.horizontalCenter
      y: stage.canvas.height - 60
      text: "tap: next language"
      font.family: "Noto Sans CJK KR"
      font.pixelSize: Theme.textSmall
      color: Theme.cocoaSoft
    }
  }

  MouseArea {
    objectName: "nextLanguage"
    anchors.fill: parent
    onClicked: sampler.NextLanguage()
  }
  focus: true
  Keys.onSpacePressed: sampler.NextLanguage()
}
