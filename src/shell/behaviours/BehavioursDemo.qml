import QtQuick
import Kelmo

// A developer scene that shows the interface behaviours side by side: the drifting background, a
// swinging cloud, twinkling stars, a blinking outline, a flashing guide border, a pop-back counter,
// tabs, a two-state toggle, a fading panel, the fever colour ping, the missing-picture fallback and
// the screenshot mode. Not part of the game's scene list.
Item {
  id: scene
  objectName: "behavioursDemo"

  UvScrollImage {
    anchors.fill: parent
    source: "qrc:/kelmo/art/ui/sky-tile.svg"
    uvRect: drift.uvRect
    UvAnimator { id: drift; canvas: scene; widthRepeatCount: 4; speed: 0.08 }
  }

  Stage {
    id: stage
    anchors.fill: parent

    // --- sky: a swinging cloud and twinkling stars ---
    Item {
      id: sky
      width: parent.width; height: 220
      CanvasGroup { id: skyGroup }

      Image {
        x: 26; y: 40
        width: 200; height: 109
        source: "qrc:/kelmo/art/ui/cloud.svg"
        sourceSize: Qt.size(width, height)
        transformOrigin: Item.Top
        rotation: swing.rotation
        SpringCloudRotation { id: swing; rotationSpeed: 8; resetAngle: -10; verbose: true }
      }

      Repeater {
        model: [{ x: 300, y: 36, s: 70 }, { x: 400, y: 110, s: 46 }, { x: 470, y: 30, s: 34 }]
        delegate: StarPolygon {
          x: modelData.x; y: modelData.y
          width: modelData.s; height: modelData.s
          distances: twinkle.distances
          rotation: twinkle.rotation
          AnimatedStarShape { id: twinkle }
        }
      }

      Text {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 170
        text: "Interface behaviours"
        font.family: Theme.fontFamily
        font.pixelSize: Theme.title
        font.bold: true
        color: Theme.cocoa
        style: Text.Outline
        styleColor: Theme.cream
      }
    }

    // --- cards ---
    Column {
      id: cards
      x: 24; y: 232
      width: parent.width - 48
      spacing: 18
      CanvasGroup { id: cardsGroup }

      // A blinking outline around the board-capacity card, and a pop-back gem counter.
      Item {
        width: parent.width; height: 96
        Panel {
          id: capacity
          anchors.fill: parent
          Text {
            anchors.verticalCenter: parent.verticalCenter
            text: "Board  24 / 30"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textLarge
            font.bold: true
            color: Theme.cocoa
          }
          Row {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            Rectangle {
              width: 30; height: 30; radius: 9; rotation: 45
              anchors.verticalCenter: parent.verticalCenter
              color: Theme.gem
              border.color: Theme.outline; border.width: Theme.outlineWidth
            }
            Text {
              id: gemText
              property int gems: 120
              text: gems
              scale: pop.scale
              font.family: Theme.fontFamily
              font.pixelSize: Theme.textLarge
              font.bold: true
              color: Theme.gemDeep
              ScaleToOne { id: pop }
            }
          }
        }
        Rectangle {
          anchors.fill: parent
          anchors.margins: -7
          radius: Theme.radiusLarge + 7
          color: "transparent"
          border.width: 6
          border.color: Qt.rgba(0.95, 0.71, 0.25, blinker.alpha)
          OutlineBlinker { id: blinker }
        }
      }

      // A product card whose border flashes to draw the eye.
      Item {
        width: parent.width; height: 110
        Panel {
          anchors.fill: parent
          face: Theme.creamDeep
          Column {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Text {
              text: "New in the shop"
              font.family: Theme.fontFamily
              font.pixelSize: Theme.textLarge
              font.bold: true
              color: Theme.cocoa
            }
            Text {
              text: "The border flashes when a product is revealed"
              font.family: Theme.fontFamily
              font.pixelSize: Theme.textSmall
              color: Theme.cocoaSoft
            }
          }
          // The missing-picture fallback of the atlases, where an icon would be.
          Image {
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: 64; height: 64
            sourceSize: Qt.size(64, 64)
            source: Atlas.spriteUrl("Sprites/Icons/shop_item_006")
          }
        }
        Rectangle {
          anchors.fill: parent
          anchors.margins: -6
          radius: Theme.radiusLarge + 6
          color: "transparent"
          border.width: 6
          border.color: guide.color
          GuideBorder {
            id: guide
            inactiveColor: Qt.rgba(0.91, 0.38, 0.48, 0)
            activeColor: Theme.berry
            flashSpeed: 0.8
          }
        }
      }

      // Tabs coloured by the chosen one, and a two-state toggle.
      Panel {
        width: parent.width; height: 150
        Row {
          id: tabs
          property int chosen: 0
          spacing: 10
          Repeater {
            model: ["Items", "Costumes", "Recipes"]
            delegate: Rectangle {
              id: tab
              required property int index
              required property string modelData
              width: 146; height: 48
              radius: Theme.radius
              color: tabs.chosen === index ? Theme.honeyDeep : Theme.cream
              border.color: Theme.outline; border.width: Theme.outlineWidth
              Text {
                id: tabLabel
                anchors.centerIn: parent
                text: tab.modelData
                font.family: Theme.fontFamily
                font.pixelSize: Theme.text
                font.bold: true
              }
              KelmoTabText {
                id: tabText
                text: tabLabel
                inactiveColor: Theme.cocoaSoft
              }
              Connections {
                target: tabs
                function onChosenChanged() { tabText.SetColor(tabs.chosen === tab.index) }
              }
              Component.onCompleted: tabText.SetColor(tabs.chosen === index)
            }
          }
        }
        Row {
          y: 70
          spacing: 16
          Item {
            id: musicToggle
            objectName: "musicToggle"
            property bool checked: true
            width: 96; height: 52
            Rectangle {
              id: onLook
              anchors.fill: parent
              radius: height / 2
              color: Theme.leaf
              border.color: Theme.outline; border.width: Theme.outlineWidth
              Rectangle { x: parent.width - width - 6; y: 6; width: 40; height: 40; radius: 20; color: Theme.rice; border.color: Theme.outline; border.width: Theme.outlineWidth }
            }
            Rectangle {
              id: offLook
              anchors.fill: parent
              radius: height / 2
              color: Theme.creamDeep
              border.color: Theme.outline; border.width: Theme.outlineWidth
              Rectangle { x: 6; y: 6; width: 40; height: 40; radius: 20; color: Theme.rice; border.color: Theme.outline; border.width: Theme.outlineWidth }
            }
            KelmoToggle { id: toggleLook; toggleOnGroup: onLook; toggleOffGroup: offLook }
            MouseArea {
              anchors.fill: parent
              onClicked: { musicToggle.checked = !musicToggle.checked; toggleLook.OnToggleChange(musicToggle.checked) }
            }
          }
          Text {
            anchors.verticalCenter: parent.verticalCenter
            text: musicToggle.checked ? "Music on" : "Music off"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textLarge
            font.bold: true
            color: Theme.cocoa
          }
        }
      }

      // A panel that fades in and out.
      Item {
        width: parent.width; height: 84
        CanvasGroup { id: fadingGroup }
        CanvasGroupAlpha { id: fade; canvasGroup: fadingGroup; alphaSpeed: 1.5 }
        Panel {
          anchors.fill: parent
          face: Theme.rice
          Text {
            anchors.centerIn: parent
            text: "Fades in and out"
            font.family: Theme.fontFamily
            font.pixelSize: Theme.textLarge
            font.bold: true
            color: Theme.cocoa
          }
        }
      }
    }

    // The screenshot button: hides the interface; any tap brings it back.
    KButton {
      objectName: "screenshotButton"
      anchors.horizontalCenter: parent.horizontalCenter
      y: stage.canvas.height - 110
      text: "Hide interface"
      opacity: screenshotMode.uiVisualizeState ? 1 : 0
      enabled: screenshotMode.uiVisualizeState
      onClicked: screenshotMode.ToggleUIStatusForScreenshot()
      KelmoToggleUI {
        id: screenshotMode
        alphaZeroCanvasGroupList: [cardsGroup, skyGroup]
        preventInputCanvasGroupList: [cardsGroup]
      }
    }
  }

  // The fever colour ping over everything; transparent unless a fever is in its tapping phase.
  Rectangle {
    anchors.fill: parent
    color: ping.color
    AlphaPing { id: ping; maxAlpha: 0.22; speed: 0.5; colorChangeInterval: 2 }
  }

  // The demo's own rhythm, on the game clock: a blink, a flash, a pop and a fade every few seconds.
  function pulse() {
    blinker.StartBlink()
    guide.Flash()
    gemText.gems += 5
    pop.scale = 1.6
    if (fade.targetAlpha > 0) fade.SetTargetAlphaZero(); else fade.SetTargetAlphaOne()
  }
  // A number animation rather than a pause: Qt runs lone pauses on a wall-clock timer of its own.
  property real beat: 0
  SequentialAnimation {
    running: true
    loops: Animation.Infinite
    ScriptAction { script: scene.pulse() }
    NumberAnimation { target: scene; property: "beat"; from: 0; to: 1; duration: 3000 }
  }
}
