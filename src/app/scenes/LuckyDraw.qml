import QtQuick
import Kelmo

// The lucky draw: a cheerful prize corner with the ball machine in the middle. The counters of coins,
// reset coins and double tickets sit at the top, what the machine holds below them, the two direction
// arrows above the glass and the shake buttons at the foot. The scene runs without the board: the
// machine reads and writes the save itself and publishes the scene's services.
Item {
  id: scene
  objectName: "luckyDrawScene"

  KelmoLogManager { executionOrder: -200000 }
  LuckyDrawMachine {
    id: theMachine
    objectName: "luckyDrawMachine"
    data: data
    fontManager: fontManager
    sound: sound
    confirmPopup: popups.confirmPopup
    shortMessage: popups.shortMessage
    backButtonHandler: popups.backButtonHandler
    networkTime: networkTime
    physicsWorld: body.world
    drawBallTemplate: body.ballTemplate
    drawBallSpawnPosition: body.spawnPoint
    drawBallParent: body.ballParent
    roller: body.roller
    redropPosition: body.redropPoint
    canvasRect: content
    presentationParent: front
    puffTemplate: puffComponent
    normalDrawSprite: Atlas.artUrl("ui/luckydraw_face_a.svg")
    specialDrawSprite: Atlas.artUrl("ui/luckydraw_face_b.svg")
    backgroundTemplate: [
      "backgrounds/background_00.svg", "backgrounds/background_01.svg", "backgrounds/background_02.svg",
      "backgrounds/background_03.svg", "backgrounds/background_04.svg", "backgrounds/background_05.svg",
      "backgrounds/background_06.svg", "backgrounds/background_07.svg", "backgrounds/background_08.svg",
      "backgrounds/background_09.svg", "backgrounds/background_10.svg", "backgrounds/background_11.svg",
      "backgrounds/background_12.svg", "backgrounds/background_13.svg", "backgrounds/background_14.svg",
      "backgrounds/background_15.svg"
    ]
    swooshSound: "luckySwoosh.wav"
    fanfareSound: "luckyFanfare.wav"
    clatterSound: "luckyClatter.wav"
    bubblePopSound: "luckyPop.wav"
    buttonClickSound: "buttonClick.wav"
  }
  Data { id: data }
  FontManager { id: fontManager }
  NetworkTime { id: networkTime; objectName: "networkTime" }
  Binding { target: Theme; property: "fontFamily"; value: fontManager.currentLanguageFont }
  KelmoInputSystem {}
  AtlasInterceptor {}
  Sound {
    id: sound
    buttonClick: "buttonClick.wav"
    error: "error.wav"
    tadaA: "tadaA.wav"
    normalBgms: ["bgmLucky.wav"]
  }

  // The backdrop: the board's picture of the first line's level, softened by a warm veil.
  Rectangle {
    anchors.fill: parent
    gradient: Gradient {
      GradientStop { position: 0; color: Theme.skyTop }
      GradientStop { position: 1; color: Theme.skyBottom }
    }
  }
  Image {
    anchors.fill: parent
    source: theMachine.background !== "" ? Atlas.artUrl(theMachine.background) : ""
    fillMode: Image.PreserveAspectCrop
    sourceSize.width: 540
    sourceSize.height: 960
  }
  Rectangle {
    anchors.fill: parent
    color: "#33FFF4DC"
  }

  Stage {
    id: stage
    anchors.fill: parent

    Item {
      id: content
      width: 540
      height: 960
      y: theMachine.notchActive ? 40 : 0

      // --- the header: the way out and the three counters ---
      KButton {
        objectName: "luckyDrawExitButton"
        x: 14; y: 16
        width: 104; height: 52
        face: Theme.cream
        lip: Theme.creamDeep
        fontSize: Theme.textSmall
        clickSound: false
        onClicked: {
          theMachine.PlayButtonClick()
          theMachine.SaveAndGoToMain()
        }
        StaticLocalizedText { strRef: "나가기" }
      }
      Row {
        x: 130; y: 18
        spacing: 8
        Counter { objectName: "luckyDrawCoinCounter"; icon: "Sprites/Icons/ticket_free"; value: theMachine.freeLuckyDrawTicketText }
        Counter { objectName: "luckyDrawResetCoinCounter"; icon: "Sprites/Icons/ticket_refill"; value: theMachine.freeLuckyDrawRefillTicketText }
        Counter { objectName: "luckyDrawDoubleTicketCounter"; icon: "Sprites/Icons/ticket_double"; value: theMachine.freeLuckyDrawDoubleTicketText }
      }

      // --- what the machine holds ---
      Panel {
        id: contentPanel
        x: 14; y: 80
        width: 512; height: 96
        padding: 10
        face: Theme.paper
        radius: Theme.radius
        LocalizedText {
          width: parent.width - (eventBadge.visible ? eventBadge.width + 8 : 0)
          height: 24
          strRef: "기계 속 상품"
          font.pixelSize: Theme.textSmall
          font.weight: Font.Black
          color: Theme.cocoaSoft
          fontSizeMode: Text.Fit
          minimumPixelSize: Theme.textMin
        }
        Row {
          y: 30
          spacing: 10
          ContentCell { objectName: "luckyDrawRiceContent"; icon: Atlas.spriteUrl("Sprites/Icons/rice_small"); value: theMachine.riceDistributionText }
          ContentCell { objectName: "luckyDrawGemContent"; icon: Atlas.spriteUrl("Sprites/Icons/gem_small"); value: theMachine.gemDistributionText }
          ContentCell { objectName: "luckyDrawTopLevelContent"; icon: Atlas.spriteUrl("Sprites/Icons/reward_lastLevelKelmo"); value: theMachine.maxKelmoLevelDistributionText }
        }
        Rectangle {
          id: eventBadge
          objectName: "luckyDrawEventBadge"
          visible: theMachine.riceEventValueVisible
          anchors.right: parent.right
          y: -4
          width: 118; height: 28
          radius: 14
          color: Theme.berry
          border.color: Theme.outline
          border.width: 2
          rotation: 4
          KText {
            anchors.fill: parent
            text: theMachine.riceEventValueText
            color: Theme.white
            font.pixelSize: Theme.textSmall
            font.weight: Font.Black
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.textMin
          }
          SequentialAnimation on scale {
            running: eventBadge.visible
            loops: Animation.Infinite
            NumberAnimation { from: 1; to: 1.08; duration: 600; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.08; to: 1; duration: 600; easing.type: Easing.InOutSine }
          }
        }
      }

      // --- the two direction arrows above the glass ---
      Item {
        id: drawButtonGroup
        objectName: "luckyDrawArrows"
        x: 0; y: 184
        width: 540; height: 64
        visible: theMachine.drawButtonGroupVisible
        ArrowButton {
          objectName: "luckyDrawArrowCounterclockwise"
          x: 70
          turn: 90
          onClicked: theMachine.DrawCounterclockwise()
        }
        ArrowButton {
          objectName: "luckyDrawArrowClockwise"
          x: 540 - 70 - width
          turn: -90
          onClicked: theMachine.DrawClockwise()
        }
      }

      // --- the machine ---
      LuckyDrawMachineBody {
        id: body
        machine: theMachine
        anchors.horizontalCenter: parent.horizontalCenter
        y: 252
        faceIndex: theMachine.faceIndex
        onDialTapped: theMachine.StartNewDraw(false)
      }
      // The drawn ball is shown here, over the glass, in the machine's own frame.
      Item {
        id: front
        objectName: "luckyDrawFront"
        x: body.x; y: body.y
        width: body.width; height: body.height
        z: 5
      }

      // The guide arrow that bobs beside the start dial while the machine waits.
      Image {
        id: dialGuide
        objectName: "luckyDrawDialGuideArrow"
        visible: theMachine.dialGuideArrowVisible && !theMachine.initInProgress
        z: 6
        readonly property point dialCentre: body.dialItem
            ? Qt.point(body.x + body.dialItem.x + body.dialItem.width / 2, body.y + body.dialItem.y + body.dialItem.height / 2)
            : Qt.point(430, 822)
        // Above the dial, pointing down at it.
        width: 48; height: 64
        x: dialCentre.x - width / 2
        y: dialCentre.y - 48 - height - bob
        property real bob: 0
        source: Atlas.artUrl("ui/guide_arrow.svg")
        sourceSize.width: 96; sourceSize.height: 128
        SequentialAnimation on bob {
          loops: Animation.Infinite
          NumberAnimation { from: 0; to: 14; duration: 450; easing.type: Easing.InOutSine }
          NumberAnimation { from: 14; to: 0; duration: 450; easing.type: Easing.InOutSine }
        }
      }

      // The fast-forward mark while the machine runs faster than real time.
      Rectangle {
        objectName: "luckyDrawTimeScaleIndicator"
        visible: theMachine.timeScaleIndicatorVisible
        x: 211; y: 198
        width: 118; height: 36
        radius: 18
        color: Theme.leaf
        border.color: Theme.outline
        border.width: Theme.outlineWidth
        KText {
          anchors.fill: parent
          anchors.margins: 4
          text: theMachine.timeScaleText
          color: Theme.white
          font.pixelSize: Theme.textSmall
          font.weight: Font.Black
          horizontalAlignment: Text.AlignHCenter
          verticalAlignment: Text.AlignVCenter
          fontSizeMode: Text.Fit
          minimumPixelSize: Theme.textMin
        }
      }

      // --- shaking, with the shake option ---
      Row {
        objectName: "luckyDrawShakeButtons"
        visible: theMachine.shakeButtonGroupVisible
        anchors.horizontalCenter: parent.horizontalCenter
        y: 898
        spacing: 14
        ShakeButton { objectName: "luckyDrawShakeLeft"; turn: -45; onClicked: theMachine.ShakeLeft() }
        ShakeButton { objectName: "luckyDrawShakeUp"; turn: 0; onClicked: theMachine.ShakeUp() }
        ShakeButton { objectName: "luckyDrawShakeRight"; turn: 45; onClicked: theMachine.ShakeRight() }
      }
    }
  }

  Stage {
    anchors.fill: parent
    PopupLayer { id: popups }
  }

  // The puff of stars around a drawn ball.
  Component {
    id: puffComponent
    Item {
      id: puff
      width: 160; height: 160
      Repeater {
        model: 8
        delegate: Rectangle {
          required property int index
          readonly property real angle: index * Math.PI / 4
          width: 22; height: 22; radius: 11
          color: index % 2 === 0 ? Theme.honey : Theme.white
          border.color: Theme.outline
          border.width: 2
          x: puff.width / 2 - width / 2 + Math.cos(angle) * puff.spread
          y: puff.height / 2 - height / 2 + Math.sin(angle) * puff.spread
          opacity: 1 - puff.spread / 90
        }
      }
      property real spread: 0
      NumberAnimation on spread { from: 10; to: 88; duration: 700; easing.type: Easing.OutCubic }
    }
  }

  // One counter of the header: a ticket's picture and how many the player holds.
  component Counter: Rectangle {
    id: counter
    property string icon
    property string value
    width: 124; height: 48
    radius: 24
    color: Theme.paper
    border.color: Theme.outline
    border.width: Theme.outlineWidth
    Image {
      x: 4; y: 2
      width: 44; height: 44
      source: Atlas.spriteUrl(counter.icon)
      sourceSize.width: 88; sourceSize.height: 88
    }
    KText {
      x: 50; width: counter.width - 58; height: counter.height
      text: counter.value
      font.pixelSize: Theme.text
      font.weight: Font.Black
      horizontalAlignment: Text.AlignHCenter
      verticalAlignment: Text.AlignVCenter
      fontSizeMode: Text.Fit
      minimumPixelSize: Theme.textMin
    }
  }

  // One figure of the content panel.
  component ContentCell: Rectangle {
    id: cell
    property url icon
    property string value
    width: 157; height: 44
    radius: 14
    color: Theme.cream
    border.color: Theme.outline
    border.width: 2
    Image {
      x: 4; y: 3
      width: 38; height: 38
      source: cell.icon
      sourceSize.width: 76; sourceSize.height: 76
    }
    KText {
      x: 46; width: cell.width - 52; height: cell.height
      text: cell.value
      font.pixelSize: Theme.text
      font.weight: Font.Bold
      horizontalAlignment: Text.AlignHCenter
      verticalAlignment: Text.AlignVCenter
      fontSizeMode: Text.Fit
      minimumPixelSize: Theme.textMin
    }
  }

  // A chunky arrow button that turns the roller its way.
  component ArrowButton: KButton {
    id: arrowButton
    // Degrees the downward guide arrow is turned to point the roller's way.
    property real turn: -90
    width: 120; height: 64
    face: Theme.leaf
    lip: Theme.leafDeep
    clickSound: false
    Image {
      anchors.centerIn: parent
      width: 36; height: 48
      rotation: arrowButton.turn
      source: Atlas.artUrl("ui/guide_arrow.svg")
      sourceSize.width: 72; sourceSize.height: 96
    }
    SequentialAnimation on scale {
      running: arrowButton.visible
      loops: Animation.Infinite
      NumberAnimation { from: 1; to: 1.06; duration: 500; easing.type: Easing.InOutSine }
      NumberAnimation { from: 1.06; to: 1; duration: 500; easing.type: Easing.InOutSine }
    }
  }

  // A round button with an arrow that nudges every ball its way.
  component ShakeButton: KButton {
    id: shakeButton
    property real turn: 0
    width: 84; height: 56
    face: Theme.gem
    lip: Theme.gemDeep
    Image {
      anchors.centerIn: parent
      width: 30; height: 40
      rotation: 180 + shakeButton.turn
      source: Atlas.artUrl("ui/guide_arrow.svg")
      sourceSize.width: 60; sourceSize.height: 80
    }
  }
}
