import QtQuick
import Kelmo

// The fever's look over the board: a party popper while a fever waits, a big bouncing 3-2-1, and while
// tapping a pulsing glow, three rings of candy-striped border whose colours keep changing, falling
// confetti, a burst of sweets under every finger, the rice gathered and a shrinking time bar. Touches
// never reach it: during the tapping the fever takes every press itself.
// Hand `subcanvas`, `alert` and `ricePrefab` to the fever manager.
Item {
  id: feverView
  property QtObject fever: null
  property alias subcanvas: subcanvas
  property alias alert: alert
  property alias ricePrefab: ricePrefab

  readonly property var wheel: [Theme.berry, Theme.honey, Theme.leaf, Theme.gem, Theme.white, Theme.berryDeep]
  readonly property bool counting: fever !== null && fever.countdown > 0

  anchors.fill: parent
  enabled: false

  // Waiting for the board to be free: the popper hops beside the settings button.
  Image {
    id: alert
    objectName: "feverAlert"
    anchors { right: parent.right; rightMargin: 80; top: parent.top; topMargin: 94 }
    width: 56; height: 56
    source: Atlas.artUrl("ui/fever_alert.svg")
    sourceSize: Qt.size(112, 112)
    visible: false
    transformOrigin: Item.Bottom
    SequentialAnimation on rotation {
      running: alert.visible
      loops: Animation.Infinite
      NumberAnimation { to: -12; duration: 260; easing.type: Easing.OutQuad }
      NumberAnimation { to: 10; duration: 360; easing.type: Easing.InOutQuad }
      NumberAnimation { to: 0; duration: 240; easing.type: Easing.InQuad }
      PauseAnimation { duration: 300 }
    }
  }

  // The countdown digit above the banner; it springs in at each step.
  Text {
    id: digit
    objectName: "feverCountdown"
    anchors.horizontalCenter: parent.horizontalCenter
    y: 190
    visible: feverView.counting
    text: feverView.fever ? String(feverView.fever.countdown) : ""
    font.family: Theme.fontFamily
    font.pixelSize: 150
    font.bold: true
    color: feverView.wheel[feverView.fever ? feverView.fever.countdown % 4 : 0]
    style: Text.Outline
    styleColor: Theme.outline
    onTextChanged: if (visible) pop.restart()
    onVisibleChanged: if (visible) pop.restart()
    SequentialAnimation {
      id: pop
      NumberAnimation { target: digit; property: "scale"; from: 2.2; to: 0.9; duration: 220; easing.type: Easing.OutQuad }
      NumberAnimation { target: digit; property: "scale"; to: 1; duration: 140; easing.type: Easing.OutBack }
    }
  }

  // The tapping overlay; the fever manager opens and closes it.
  Item {
    id: overlay
    objectName: "feverGroup"
    anchors.fill: parent
    visible: false

    Subcanvas {
      id: subcanvas
      canvas: overlay
      disableBackButtonHandler: true
    }

    // A warm glow that breathes in from the edges.
    Rectangle {
      anchors.fill: parent
      gradient: Gradient {
        GradientStop { position: 0.0; color: "#66E8607A" }
        GradientStop { position: 0.22; color: "#00F2B440" }
        GradientStop { position: 0.78; color: "#00F2B440" }
        GradientStop { position: 1.0; color: "#66F2B440" }
      }
      SequentialAnimation on opacity {
        running: overlay.visible
        loops: Animation.Infinite
        NumberAnimation { from: 0.55; to: 1; duration: 380; easing.type: Easing.InOutSine }
        NumberAnimation { from: 1; to: 0.55; duration: 380; easing.type: Easing.InOutSine }
      }
    }
    // Every tap lights the whole board up for a moment; an event's taps shine gold as well.
    Rectangle {
      objectName: "feverFlash"
      anchors.fill: parent
      color: Theme.white
      opacity: feverView.fever ? Math.min(1, feverView.fever.flash) * 0.28 : 0
    }
    Rectangle {
      anchors.fill: parent
      color: Theme.honey
      opacity: feverView.fever ? Math.min(1, feverView.fever.eventFlash / 3) * 0.25 : 0
    }

    // The border: three rings inside one another, each of four striped strips running round.
    Repeater {
      objectName: "feverBoundary"
      model: 3
      delegate: Item {
        id: ring
        readonly property real thickness: 10
        readonly property real inset: index * thickness
        property color tint: feverView.wheel[index % feverView.wheel.length]
        x: inset; y: inset
        width: overlay.width - 2 * inset
        height: overlay.height - 2 * inset

        Behavior on tint { ColorAnimation { duration: 700 } }
        // A new colour for the ring about every second; only the look depends on it.
        SequentialAnimation {
          running: overlay.visible
          loops: Animation.Infinite
          PauseAnimation { duration: 900 + index * 170 }
          ScriptAction { script: ring.tint = feverView.wheel[Math.floor(Math.random() * feverView.wheel.length)] }
        }

        Strip { tint: ring.tint; running: overlay.visible; width: ring.width; height: ring.thickness; direction: 1 }
        Strip { tint: ring.tint; running: overlay.visible; y: ring.height - ring.thickness; width: ring.width; height: ring.thickness; direction: -1 }
        Strip { tint: ring.tint; running: overlay.visible; y: ring.thickness; width: ring.thickness; height: ring.height - 2 * ring.thickness; vertical: true; direction: -1 }
        Strip {
          tint: ring.tint; running: overlay.visible
          x: ring.width - ring.thickness; y: ring.thickness
          width: ring.thickness; height: ring.height - 2 * ring.thickness
          vertical: true; direction: 1
        }

      }
    }

    // Confetti raining down the whole time.
    Repeater {
      model: 30
      delegate: Image {
        id: piece
        readonly property real lane: (index * 37) % 100 / 100
        width: 22 + (index % 3) * 6; height: width
        x: lane * (overlay.width - width)
        source: Atlas.artUrl("ui/fever_confetti_" + (index % 4) + ".svg")
        sourceSize: Qt.size(64, 64)
        opacity: 0.95
        SequentialAnimation on y {
          running: overlay.visible
          loops: Animation.Infinite
          PauseAnimation { duration: (index * 173) % 1400 }
          NumberAnimation { from: -40; to: overlay.height + 40; duration: 2300 + (index * 91) % 1500; easing.type: Easing.InQuad }
        }
        NumberAnimation on rotation {
          running: overlay.visible
          loops: Animation.Infinite
          from: 0; to: index % 2 ? 360 : -360
          duration: 900 + (index * 53) % 800
        }
      }
    }

    // What this fever has gathered, and how much time is left.
    Column {
      objectName: "feverCounter"
      anchors.horizontalCenter: parent.horizontalCenter
      // Below the toast that opens the tapping, at the top of the board.
      y: 228
      spacing: 6
      Text {
        id: gathered
        objectName: "feverRiceIncome"
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: feverView.fever && feverView.fever.touchCount > 0 ? 1 : 0
        text: feverView.fever ? feverView.fever.feverRiceIncomeText : ""
        font.family: Theme.fontFamily
        font.pixelSize: Theme.display
        font.bold: true
        color: Theme.white
        style: Text.Outline
        styleColor: Theme.outline
        Behavior on scale { NumberAnimation { duration: 90 } }
        scale: feverView.fever ? 1 + 0.18 * Math.min(1, feverView.fever.flash) : 1
      }
      Rectangle {
        objectName: "feverTimeBar"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 300; height: 22; radius: 11
        color: Theme.cream
        border.color: Theme.outline; border.width: Theme.outlineWidth
        Rectangle {
          x: Theme.outlineWidth; y: Theme.outlineWidth
          height: parent.height - 2 * Theme.outlineWidth
          width: Math.max(height, (parent.width - 2 * Theme.outlineWidth) * (feverView.fever ? feverView.fever.remainingShare : 0))
          radius: height / 2
          color: feverView.fever && feverView.fever.remainingShare < 0.3 ? Theme.berry : Theme.honey
        }
      }
      Text {
        objectName: "feverTouchCount"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: feverView.fever !== null && feverView.fever.touchCount > 0
        text: feverView.fever ? "×" + feverView.fever.touchCount : ""
        font.family: Theme.fontFamily
        font.pixelSize: Theme.title
        font.bold: true
        color: Theme.honey
        style: Text.Outline
        styleColor: Theme.outline
      }
    }

    // A burst of sweets under the finger of every tap; a few bursts take turns.
    Repeater {
      id: bursts
      model: 6
      delegate: Item {
        id: burst
        width: 0; height: 0
        property real spread: 0
        function fire(at) {
          x = at.x; y = at.y
          rotation = Math.random() * 360
          play.restart()
        }
        Repeater {
          model: 8
          delegate: Image {
            readonly property real angle: index * Math.PI / 4
            width: 26; height: 26
            x: Math.cos(angle) * burst.spread * (0.7 + (index % 3) * 0.2) - width / 2
            y: Math.sin(angle) * burst.spread * (0.7 + (index % 3) * 0.2) - height / 2
            rotation: burst.spread * (index % 2 ? 3 : -3)
            source: Atlas.artUrl("ui/fever_confetti_" + ((index + 1) % 4) + ".svg")
            sourceSize: Qt.size(52, 52)
            opacity: 1 - burst.spread / 110
          }
        }
        NumberAnimation { id: play; target: burst; property: "spread"; from: 8; to: 110; duration: 420; easing.type: Easing.OutQuad }
      }
    }
    property int nextBurst: 0
    Connections {
      target: feverView.fever
      function onTappedAt(x, y) {
        const b = bursts.itemAt(overlay.nextBurst)
        overlay.nextBurst = (overlay.nextBurst + 1) % bursts.count
        if (b) b.fire(overlay.mapFromItem(null, x, y))
      }
    }
  }

  // The rice that flies from the reward dialog to the counter.
  Component {
    id: ricePrefab
    Image {
      width: 56; height: 56
      source: Atlas.spriteUrl("Sprites/Icons/rice_small")
      sourceSize: Qt.size(112, 112)
    }
  }

  // One strip of the border: its colour under white candy stripes that march along it.
  component Strip: Rectangle {
    id: strip
    property color tint
    property bool running: false
    property bool vertical: false
    property int direction: 1
    color: tint
    clip: true
    Image {
      readonly property real tile: strip.vertical ? strip.width : strip.height
      width: strip.width + (strip.vertical ? 0 : 2 * tile)
      height: strip.height + (strip.vertical ? 2 * tile : 0)
      source: Atlas.artUrl("ui/fever_stripe.svg")
      sourceSize: Qt.size(tile, tile)
      fillMode: Image.Tile
      NumberAnimation on x {
        running: strip.running && !strip.vertical
        loops: Animation.Infinite
        from: strip.direction > 0 ? -2 * strip.height : 0
        to: strip.direction > 0 ? 0 : -2 * strip.height
        duration: 500
      }
      NumberAnimation on y {
        running: strip.running && strip.vertical
        loops: Animation.Infinite
        from: strip.direction > 0 ? -2 * strip.width : 0
        to: strip.direction > 0 ? 0 : -2 * strip.width
        duration: 500
      }
    }
  }
}
