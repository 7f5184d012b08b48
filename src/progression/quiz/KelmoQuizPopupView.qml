import QtQuick
import Kelmo

// The quiz popup: a cream card that springs in with every question. Under a honey ribbon come the
// question's header and its timer bar, then the item's stage: a rounded window that zooms onto a part
// of the item, or an empty plate with one of its lines in a speech bubble, the question box and the
// silhouette; under it the name, four chunky choices, and at the end the points won with the next
// button. A notice flashes "correct" or "wrong" over the stage and fades.
// Hand `subcanvas` to the hub's small popups.
PopupCanvas {
  id: canvas
  objectName: "kelmoQuizPopup"
  property alias popup: popup
  property alias subcanvas: subcanvas
  property alias showUI: showUI

  appearTarget: card

  Subcanvas {
    id: subcanvas
    canvas: canvas
    // A session ends only by its last next button: the back key and the idle blur leave it open.
    doNotCloseOnBackButton: true
  }
  KelmoQuizPopup {
    id: popup
    subcanvas: subcanvas
    showUI: showUI
    onAppear: canvas.appear()
  }
  KelmoQuizShowUI {
    id: showUI
    kelmoParent: kelmoHolder
    quizButtonsGroup: choices
    poofParent: poofLayer
  }

  Item {
    id: card
    objectName: "kelmoQuizPopupBody"
    readonly property real pad: 24
    readonly property real inner: width - 2 * pad

    width: Math.min(470, canvas.width - 24)
    height: body.implicitHeight
    x: (canvas.width - width) / 2
    // Steady between a question and its end, whose parts differ in height.
    y: Math.max(60, (canvas.height - 640) / 2)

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
      topPadding: 46
      bottomPadding: card.pad
      spacing: 10

      // The question's number and announced points.
      KText {
        objectName: "quizInfoText"
        x: card.pad
        width: card.inner
        text: showUI.quizInfoText
        font.pixelSize: Theme.text
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.Fit
        maximumLineCount: 1
      }

      // The timer bar, with the bonus still to win beside it.
      Item {
        x: card.pad
        width: card.inner
        height: 30
        opacity: showUI.timeBarVisible ? 1 : 0
        Gauge {
          objectName: "quizTimeBar"
          anchors.left: parent.left
          anchors.right: bonusChip.left
          anchors.rightMargin: 8
          anchors.verticalCenter: parent.verticalCenter
          height: 26
          value: showUI.timeFill
          fill: showUI.timeFill > 0.3 ? Theme.leaf : Theme.berry
          fillDeep: showUI.timeFill > 0.3 ? Theme.leafDeep : Theme.berryDeep
        }
        Rectangle {
          id: bonusChip
          objectName: "quizBonusNotice"
          anchors.right: parent.right
          anchors.verticalCenter: parent.verticalCenter
          width: Math.min(card.inner * 0.45, bonusText.implicitWidth + 24)
          height: 30
          radius: 15
          color: Theme.honey
          border.color: Theme.outline
          border.width: 2
          opacity: showUI.scoreNotificationVisible ? 1 : 0.25
          LocalizedText {
            id: bonusText
            anchors.centerIn: parent
            width: parent.width - 16
            strRef: "보너스 찬스!"
            font.pixelSize: Theme.textSmall
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.Fit
            wrapMode: Text.NoWrap
          }
        }
      }

      // The item's stage.
      Item {
        id: stage
        anchors.horizontalCenter: parent.horizontalCenter
        width: 250
        height: 230

        Rectangle {
          id: window
          anchors.fill: parent
          radius: Theme.radiusLarge
          color: Theme.creamDeep
          border.color: Theme.outline
          border.width: Theme.outlineWidth
        }
        // The mask: whatever the zoom, the item stays inside the window.
        Item {
          objectName: "quizMask"
          anchors.fill: parent
          anchors.margins: Theme.outlineWidth + 4
          clip: true

          // The plate under the item.
          Rectangle {
            objectName: "quizPlate"
            visible: showUI.plateVisible
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * (showUI.talkVisible ? 0.78 : 0.72)
            width: 170
            height: 44
            radius: height / 2
            color: Theme.paper
            border.color: Theme.outline
            border.width: Theme.outlineWidth
            Rectangle {
              anchors.centerIn: parent
              width: parent.width - 34
              height: parent.height - 16
              radius: height / 2
              color: "transparent"
              border.color: Theme.creamDeep
              border.width: 3
            }
          }
          Item {
            id: zoom
            // Under a speech bubble the item stands a little lower and smaller.
            anchors.centerIn: parent
            anchors.verticalCenterOffset: showUI.talkVisible ? 34 : 0
            width: 80
            height: 80
            scale: (showUI.talkVisible ? 1.75 : 2.3) * showUI.maskScale
            Behavior on scale { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }
            // The still copy of the item lands here.
            Item {
              id: kelmoHolder
              objectName: "quizKelmoHolder"
              width: 80
              height: 80
            }
            TintedImage {
              objectName: "quizSilhouette"
              visible: showUI.silhouetteVisible
              width: 80
              height: 80
              sourceSize: Qt.size(200, 200)
              source: showUI.silhouetteUrl
              tint: showUI.silhouetteWhite ? "white" : "black"
              // Drawn at the zoomed size, so that the dark shape keeps smooth edges.
              layer.textureSize: Qt.size(240, 240)
              layer.smooth: true
            }
          }
          // The question box.
          Rectangle {
            objectName: "quizUnknownBox"
            visible: showUI.boxVisible
            anchors.centerIn: parent
            width: 120
            height: 120
            radius: Theme.radius
            color: Theme.honey
            border.color: Theme.outline
            border.width: Theme.outlineWidth
            KText {
              anchors.centerIn: parent
              text: "?"
              font.pixelSize: Theme.display + 10
              font.bold: true
            }
          }
        }

        // One of its lines, said in a balloon over the empty plate.
        Rectangle {
          objectName: "quizTalkBubble"
          visible: showUI.talkVisible && showUI.talkText !== ""
          anchors.horizontalCenter: parent.horizontalCenter
          y: 12
          z: 1
          width: Math.min(parent.width + 80, talk.implicitWidth + 36)
          height: talk.height + 22
          radius: Math.min(height / 2, 22)
          color: Theme.white
          border.color: Theme.outline
          border.width: Theme.outlineWidth
          KText {
            id: talk
            objectName: "quizTalkText"
            anchors.centerIn: parent
            width: Math.min(implicitWidth, stage.width + 80 - 36)
            text: showUI.talkText
            font.pixelSize: Theme.text
            horizontalAlignment: Text.AlignHCenter
            maximumLineCount: 3
            elide: Text.ElideRight
          }
          // The balloon's tail, pointing down at the plate.
          Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.bottom
            anchors.topMargin: -12
            width: 20
            height: 20
            rotation: 45
            color: Theme.white
            border.color: Theme.outline
            border.width: Theme.outlineWidth
            z: -1
          }
        }

        Item { id: poofLayer; anchors.fill: parent }

        // "Correct!" or "Wrong!", fading.
        Rectangle {
          objectName: "quizNotice"
          visible: showUI.noticeVisible
          opacity: showUI.noticeAlpha
          anchors.centerIn: parent
          width: Math.min(stage.width + 60, noticeLabel.implicitWidth + 84)
          height: 64
          radius: 32
          color: showUI.noticeCorrect ? Theme.leaf : Theme.warning
          border.color: Theme.outline
          border.width: Theme.outlineWidth
          rotation: -4
          KText {
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            text: showUI.noticeCorrect ? "\u25CB" : "\u2715"
            color: Theme.white
            font.pixelSize: Theme.textLarge + 4
            font.bold: true
          }
          KText {
            id: noticeLabel
            objectName: "quizNoticeText"
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: 14
            text: showUI.noticeText
            color: Theme.white
            font.pixelSize: Theme.textLarge + 2
            font.bold: true
          }
        }
      }

      // The item's name, "???" until it is revealed.
      KText {
        objectName: "quizNameText"
        x: card.pad
        width: card.inner
        text: showUI.nameText
        font.pixelSize: Theme.textLarge + 2
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.Fit
        maximumLineCount: 2
        elide: Text.ElideRight
      }

      // The four choices, two by two, while the question runs.
      Grid {
        id: choices
        objectName: "quizChoices"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: showUI.choicesVisible
        columns: 2
        spacing: 10
        QuizChoice { index: 0 }
        QuizChoice { index: 1 }
        QuizChoice { index: 2 }
        QuizChoice { index: 3 }
      }

      // The points won and the next button, once the question is over.
      Column {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: showUI.nextVisible
        spacing: 10
        KText {
          objectName: "quizScoreText"
          width: card.inner
          text: showUI.scoreText
          color: Theme.honeyDeep
          font.pixelSize: Theme.textLarge
          font.bold: true
          horizontalAlignment: Text.AlignHCenter
          fontSizeMode: Text.Fit
          maximumLineCount: 2
        }
        KButton {
          objectName: "quizNextButton"
          anchors.horizontalCenter: parent.horizontalCenter
          width: Math.min(240, card.inner)
          height: 60
          onClicked: popup.OnNextPhaseButton()
          StaticLocalizedText { strRef: "다음" }
        }
      }
    }

    // The title on a honey ribbon across the top edge.
    Rectangle {
      id: ribbon
      anchors.horizontalCenter: parent.horizontalCenter
      y: -26
      width: Math.min(parent.width - 40, 300)
      height: 58
      radius: 18
      color: Theme.honey
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 7 }
        height: 12
        radius: 6
        color: Theme.highlight
      }
      LocalizedText {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        strRef: "켈모 퀴즈"
        font.pixelSize: Theme.textLarge + 2
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        wrapMode: Text.NoWrap
      }
    }
  }

  // One choice: a chunky button with an item's name.
  component QuizChoice: KButton {
    id: choice
    property int index
    objectName: "quizChoice" + index
    width: (card.inner - 10) / 2
    height: 64
    clickSound: false
    interactable: quizButton.interactable
    face: Theme.cream
    lip: Theme.creamDeep
    fontSize: Theme.text
    text: quizButton.kelmoName
    onClicked: quizButton.SelectKelmo()
    KelmoQuizButton { id: quizButton }
  }
}
