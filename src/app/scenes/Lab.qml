import QtQuick
import Kelmo

// The recipe lab: a cosy kitchen laboratory. The oven with its plates stands on the counter, the
// ingredient shelf below holds every item of the board by level. The scene runs without the board:
// the lab reads and writes the save itself and publishes the scene's services.
Item {
  id: scene
  objectName: "labScene"

  KelmoLogManager { executionOrder: -200000 }
  Lab {
    id: theLab
    objectName: "lab"
    data: data
    fontManager: fontManager
    sound: sound
    confirmPopup: popups.confirmPopup
    shortMessage: popups.shortMessage
    backButtonHandler: popups.backButtonHandler
    plateList: [plate0.plate, plate1.plate, plate2.plate, plate3.plate]
  }
  Data { id: data }
  FontManager { id: fontManager }
  Binding { target: Theme; property: "fontFamily"; value: fontManager.currentLanguageFont }
  KelmoInputSystem {}
  AtlasInterceptor {}
  Sound {
    id: sound
    buttonClick: "buttonClick.wav"
    kelmoNew: "kelmoNew.wav"
    tadaA: "tadaA.wav"
    error: "error.wav"
    whooshAir: "whooshAir.wav"
    longTada: "longTada.wav"
    dingaling: "dingaling.wav"
  }

  // The kitchen wall: warm tiles above a wooden counter.
  Rectangle {
    anchors.fill: parent
    gradient: Gradient {
      GradientStop { position: 0; color: "#FBE7C4" }
      GradientStop { position: 1; color: Theme.creamDeep }
    }
  }
  Grid {
    anchors.fill: parent
    columns: Math.ceil(width / 60)
    opacity: 0.35
    Repeater {
      model: Math.ceil(scene.width / 60) * Math.ceil(scene.height / 60)
      delegate: Item {
        width: 60; height: 60
        Rectangle {
          anchors.fill: parent; anchors.margins: 3
          radius: 10
          color: (index + Math.floor(index / Math.ceil(scene.width / 60))) % 2 === 0 ? Theme.paper : "#F7D9A8"
        }
      }
    }
  }

  Stage {
    id: stage
    anchors.fill: parent

    Item {
      id: content
      width: 540
      height: 960
      y: theLab.notchActive ? 40 : 0

      // --- the header: the way out, the name, the recipe's progress ---
      KButton {
        objectName: "labExitButton"
        x: 16; y: 18
        width: 112; height: 52
        face: Theme.cream
        lip: Theme.creamDeep
        fontSize: Theme.textSmall
        onClicked: theLab.ConfirmSaveAndGoToMain()
        StaticLocalizedText { strRef: "나가기" }
      }
      Panel {
        x: 144; y: 14
        width: 380; height: 62
        face: Theme.honey
        radius: Theme.radius
        padding: 6
        LocalizedText {
          anchors.fill: parent
          strRef: "켈모 연구실"
          horizontalAlignment: Text.AlignHCenter
          verticalAlignment: Text.AlignVCenter
          font.pixelSize: Theme.textLarge
          font.weight: Font.Black
          fontSizeMode: Text.Fit
          minimumPixelSize: Theme.textMin
        }
      }
      Panel {
        x: 16; y: 92
        width: 508; height: 92
        padding: 12
        KText {
          objectName: "labProgressText"
          width: parent.width
          height: 30
          text: theLab.progressText
          font.pixelSize: Theme.text
          font.weight: Font.Bold
          horizontalAlignment: Text.AlignHCenter
          fontSizeMode: Text.Fit
        }
        Gauge {
          objectName: "labProgressBar"
          y: 36
          width: parent.width
          height: 28
          value: theLab.progressFill
          Behavior on value { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }
        }
      }

      // --- the oven ---
      Item {
        id: oven
        x: 16; y: 200
        width: 508; height: 330

        // Chimney and a little steam.
        Rectangle {
          x: 56; y: -16; width: 54; height: 40; radius: 8
          color: Theme.woodDark; border.color: Theme.outline; border.width: Theme.outlineWidth
        }
        Repeater {
          model: 3
          delegate: Rectangle {
            x: 68 + index * 10; width: 18 + index * 4; height: width; radius: width / 2
            color: "#CCFFFFFF"
            SequentialAnimation on y {
              loops: Animation.Infinite
              PauseAnimation { duration: index * 500 }
              NumberAnimation { from: -20; to: -70; duration: 1500 }
            }
            SequentialAnimation on opacity {
              loops: Animation.Infinite
              PauseAnimation { duration: index * 500 }
              NumberAnimation { from: 0.9; to: 0; duration: 1500 }
            }
          }
        }
        Rectangle {
          anchors.fill: parent
          anchors.topMargin: 8; anchors.leftMargin: 3; anchors.rightMargin: -3; anchors.bottomMargin: -8
          radius: Theme.radiusLarge
          color: Theme.shade
        }
        Rectangle {
          anchors.fill: parent
          radius: Theme.radiusLarge
          color: Theme.berry
          border.color: Theme.outline
          border.width: Theme.outlineWidth + 1
          // A shine along the top.
          Rectangle {
            x: 20; y: 10; width: parent.width - 40; height: 10; radius: 5
            color: "#44FFFFFF"
          }
        }
        // The oven window, glowing warm while every plate holds what the step wants.
        Rectangle {
          id: ovenWindow
          x: 18; y: 28
          width: parent.width - 36; height: 176
          radius: Theme.radius
          color: theLab.experimentReady ? "#FFB347" : "#6B3A2A"
          border.color: Theme.outline
          border.width: Theme.outlineWidth
          Behavior on color { ColorAnimation { duration: 300 } }
          Rectangle {
            anchors.fill: parent; anchors.margins: 8
            radius: Theme.radiusSmall
            color: "transparent"
            border.color: "#33FFFFFF"; border.width: 3
          }
          // The rack.
          Rectangle {
            x: 12; y: 132; width: parent.width - 24; height: 8; radius: 4
            color: "#B0B0B0"; border.color: Theme.outline; border.width: 2
          }
          Row {
            x: 14; y: 14
            spacing: 8
            OvenPlate { id: plate0; index: 0 }
            OvenPlate { id: plate1; index: 1 }
            OvenPlate { id: plate2; index: 2 }
            OvenPlate { id: plate3; index: 3 }
          }
        }
        // The control strip: one slider a plate, and the count of plates that hold an item.
        Rectangle {
          x: 18; y: 214
          width: parent.width - 36; height: 100
          radius: Theme.radius
          color: Theme.cream
          border.color: Theme.outline
          border.width: Theme.outlineWidth
          Row {
            x: 14; y: 8
            spacing: 8
            Repeater {
              model: [plate0, plate1, plate2, plate3]
              delegate: Item {
                width: 102; height: 84
                Rectangle {
                  anchors.horizontalCenter: parent.horizontalCenter
                  y: 2; width: 12; height: 80; radius: 6
                  color: Theme.creamDeep; border.color: Theme.outline; border.width: 2
                }
                Rectangle {
                  anchors.horizontalCenter: parent.horizontalCenter
                  width: 44; height: 22; radius: 11
                  // The knob's y runs from -40 (waiting) to 40 (filled); 0 rests it in the middle.
                  y: 31 - modelData.knob.yCurrent * 0.75
                  color: modelData.plate.level > 0 ? Theme.leaf : (modelData.plate.placeholderLevel !== 0 ? Theme.honey : Theme.creamDeep)
                  border.color: Theme.outline; border.width: Theme.outlineWidth
                }
              }
            }
          }
        }
        // The little display of plates in use.
        Rectangle {
          x: parent.width - 70; y: -22
          width: 56; height: 44; radius: 12
          color: Theme.cocoa; border.color: Theme.outline; border.width: Theme.outlineWidth
          KText {
            objectName: "labPlatedCount"
            anchors.centerIn: parent
            text: theLab.platedCountText
            color: theLab.experimentReady ? Theme.leaf : Theme.honey
            font.pixelSize: Theme.textLarge
            font.weight: Font.Black
          }
        }
      }

      KButton {
        objectName: "labExperimentButton"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 548
        width: 300; height: 64
        // Grey until every plate holds what the step wants, then bright.
        face: theLab.experimentReady ? Theme.white : "#808080"
        lip: theLab.experimentReady ? Theme.creamDeep : "#606060"
        textColor: theLab.experimentReady ? Theme.cocoa : Theme.cream
        fontSize: Theme.textLarge
        clickSound: false
        onClicked: theLab.ConfirmRunExperiment()
        StaticLocalizedText { strRef: "연구 시작" }
        SequentialAnimation on scale {
          running: theLab.experimentReady
          loops: Animation.Infinite
          alwaysRunToEnd: true
          NumberAnimation { to: 1.05; duration: 400; easing.type: Easing.InOutSine }
          NumberAnimation { to: 1.0; duration: 400; easing.type: Easing.InOutSine }
        }
      }

      // --- the ingredient shelf ---
      Panel {
        id: shelf
        x: 16; y: 632
        width: 508; height: 312
        face: Theme.woodLight
        padding: 10
        LocalizedText {
          width: parent.width
          height: 26
          strRef: "재료 선반"
          font.pixelSize: Theme.textSmall
          font.weight: Font.Bold
          color: Theme.cocoa
          fontSizeMode: Text.Fit
        }
        Flickable {
          id: shelfView
          y: 30
          width: parent.width
          height: parent.height - 30
          clip: true
          contentHeight: shelfGrid.height
          boundsBehavior: Flickable.StopAtBounds
          Grid {
            id: shelfGrid
            columns: 5
            spacing: 6
            Repeater {
              model: theLab.inventoryLevels
              delegate: InventoryCell { level: modelData }
            }
          }
        }
      }
    }
  }

  Stage {
    anchors.fill: parent
    PopupLayer { id: popups }
  }

  // One oven plate with its wanted picture, the item on it and its puff.
  component OvenPlate: Item {
    id: cell
    property int index
    readonly property alias plate: plate
    readonly property alias knob: knob
    width: 102; height: 148
    objectName: "labMachinePlate" + index

    LabMachinePlate {
      id: plate
      lab: theLab
      knob: knob
      kelmoPlaceholderImage: wanted
      onPuff: puffAnim.restart()
    }
    LabMachineSliderKnob { id: knob }
    LabMachinePlateKelmoImage { id: wanted }

    // The dish.
    Rectangle {
      anchors.horizontalCenter: parent.horizontalCenter
      y: 100; width: 96; height: 30; radius: 15
      color: plate.placeholderLevel !== 0 || plate.level > 0 ? Theme.paper : "#A08070"
      border.color: Theme.outline; border.width: Theme.outlineWidth
    }
    // The wanted item: itself once reached, else a dark silhouette, fading in and out.
    TintedImage {
      anchors.horizontalCenter: parent.horizontalCenter
      y: 30; width: 84; height: 84
      visible: plate.waiting
      source: wanted.sprite
      sourceSize.width: 168; sourceSize.height: 168
      tint: wanted.revealed ? "white" : Qt.rgba(0, 0, 0, 0.8)
      opacity: wanted.revealed ? wanted.pulseAlpha * 1.6 + 0.15 : wanted.pulseAlpha + 0.35
    }
    KText {
      anchors.horizontalCenter: parent.horizontalCenter
      y: 54
      visible: plate.waiting && !wanted.revealed
      text: "?"
      color: Theme.cream
      font.pixelSize: Theme.title
      font.weight: Font.Black
    }
    Image {
      id: placed
      anchors.horizontalCenter: parent.horizontalCenter
      y: 28; width: 88; height: 88
      visible: plate.level > 0
      source: plate.kelmoSprite
      sourceSize.width: 176; sourceSize.height: 176
      smooth: true
      scale: visible ? 1 : 0.4
      Behavior on scale { NumberAnimation { duration: Theme.popMs; easing.type: Easing.OutBack; easing.overshoot: Theme.popOvershoot } }
    }
    // The puff: a soft white cloud that swells and fades.
    Rectangle {
      id: puffCloud
      anchors.centerIn: placed
      width: 90; height: 90; radius: 45
      color: Theme.white
      opacity: 0
      ParallelAnimation {
        id: puffAnim
        NumberAnimation { target: puffCloud; property: "scale"; from: 0.4; to: 1.4; duration: 350 }
        NumberAnimation { target: puffCloud; property: "opacity"; from: 0.9; to: 0; duration: 350 }
      }
    }
    MouseArea {
      anchors.fill: parent
      onClicked: plate.Unplate()
    }
  }

  // One jar of the shelf: the level's picture, its level and how many the lab holds.
  component InventoryCell: Item {
    id: jar
    property int level
    width: 92; height: 112
    objectName: "labInventoryEntry" + level

    LabInventoryEntry {
      id: entry
      lab: theLab
      level: jar.level
    }

    Rectangle {
      anchors.fill: parent
      radius: Theme.radius
      color: entry.count > 0 ? Theme.paper : Theme.cream
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      opacity: entry.count > 0 ? 1 : 0.6
    }
    // The glow when the count changes.
    Rectangle {
      anchors.fill: parent
      anchors.margins: -4
      radius: Theme.radius + 4
      color: "transparent"
      border.color: Theme.honey
      border.width: 6
      opacity: entry.glowAlpha
    }
    Image {
      anchors.horizontalCenter: parent.horizontalCenter
      y: 4; width: 70; height: 70
      source: entry.kelmoImage
      sourceSize.width: 140; sourceSize.height: 140
      smooth: true
      opacity: entry.count > 0 ? 1 : 0.45
    }
    KText {
      x: 6; y: 6
      text: entry.levelText
      font.pixelSize: Theme.textMin
      font.weight: Font.Bold
      color: Theme.cocoaSoft
    }
    KText {
      anchors.horizontalCenter: parent.horizontalCenter
      y: 76
      text: entry.countText
      font.pixelSize: Theme.text
      font.weight: Font.Black
      color: entry.glowAlpha > 0 ? Theme.honeyDeep : Theme.cocoa
    }
    MouseArea {
      anchors.fill: parent
      onClicked: entry.Plate()
    }
  }
}
