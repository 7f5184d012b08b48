import QtQuick
import Kelmo

// A legendary item at full detail, the look shared by every legend's template: the creature from its
// layers over a soft golden glow that breathes, a twinkle now and then, and a hop with a burst of
// sparkles whenever the legend does its job (`flourish`). The template declares the legend's
// component and its drag handler inside it and hands the component over as `kelmo`.
Item {
  id: root
  width: 80
  height: 80

  property Kelmo kelmo
  readonly property alias body: body
  readonly property alias topping: topping
  readonly property alias balloon: balloon

  // The hop and sparkles of a job done.
  function flourish() {
    hop.restart()
    burst.restart()
  }

  // The glow on the ground under a legend.
  Rectangle {
    id: glow
    width: 64
    height: 18
    radius: height / 2
    anchors.horizontalCenter: parent.horizontalCenter
    y: 66
    color: Theme.honey
    opacity: 0.35
    SequentialAnimation on opacity {
      loops: Animation.Infinite
      NumberAnimation { to: 0.6; duration: 900; easing.type: Easing.InOutSine }
      NumberAnimation { to: 0.3; duration: 900; easing.type: Easing.InOutSine }
    }
  }

  // The pictures face left; walking right mirrors them.
  Item {
    id: look
    width: 80
    height: 80
    transform: [
      Scale { origin.x: 40; xScale: root.kelmo && root.kelmo.facingRight ? -1 : 1 },
      Translate { id: lift; y: 0 }
    ]

    KelmoLayer { source: root.kelmo ? root.kelmo.backUrl : "" }
    KelmoLayer {
      id: body
      source: root.kelmo ? root.kelmo.bodyUrl : ""
    }
    KelmoLayer { source: root.kelmo ? root.kelmo.patternUrl : "" }
    KelmoLayer { source: root.kelmo ? root.kelmo.faceUrl : "" }
    KelmoLayer { source: root.kelmo ? root.kelmo.frontUrl : "" }
    Item {
      id: topping
      width: 80
      height: 80
      KelmoLayer { source: root.kelmo ? root.kelmo.toppingUrl : "" }
    }
  }

  // A twinkle at the crown every few seconds.
  Image {
    id: twinkle
    source: "qrc:/kelmo/art/ui/sparkle.svg"
    sourceSize: Qt.size(40, 40)
    width: 18
    height: 18
    x: 54
    y: 6
    opacity: 0
    SequentialAnimation on opacity {
      loops: Animation.Infinite
      PauseAnimation { duration: 2600 }
      NumberAnimation { to: 1; duration: 180 }
      NumberAnimation { to: 0; duration: 420 }
    }
  }

  // The job-done burst: three sparkles flung outward.
  Repeater {
    id: sparkles
    model: 3
    Image {
      required property int index
      readonly property real angle: -Math.PI / 2 + (index - 1) * 0.9
      property real reach: 0
      source: "qrc:/kelmo/art/ui/sparkle.svg"
      sourceSize: Qt.size(40, 40)
      width: 20
      height: 20
      x: 30 + Math.cos(angle) * reach
      y: 24 + Math.sin(angle) * reach
      opacity: reach > 0 ? 1 - reach / 44 : 0
    }
  }
  ParallelAnimation {
    id: burst
    NumberAnimation { target: sparkles.itemAt(0); property: "reach"; from: 4; to: 44; duration: 420; easing.type: Easing.OutQuad }
    NumberAnimation { target: sparkles.itemAt(1); property: "reach"; from: 4; to: 44; duration: 420; easing.type: Easing.OutQuad }
    NumberAnimation { target: sparkles.itemAt(2); property: "reach"; from: 4; to: 44; duration: 420; easing.type: Easing.OutQuad }
    onFinished: {
      for (let i = 0; i < 3; ++i) sparkles.itemAt(i).reach = 0
    }
  }
  SequentialAnimation {
    id: hop
    NumberAnimation { target: lift; property: "y"; to: -12; duration: 130; easing.type: Easing.OutQuad }
    NumberAnimation { target: lift; property: "y"; to: 0; duration: 170; easing.type: Easing.OutBounce }
  }

  // Arrival: a squash and a bounce.
  SequentialAnimation {
    id: pop
    NumberAnimation { target: look; property: "scale"; from: 0.55; to: 1.12; duration: 140; easing.type: Easing.OutQuad }
    NumberAnimation { target: look; property: "scale"; to: 1; duration: 120; easing.type: Easing.InOutQuad }
  }
  Connections {
    target: root.kelmo
    function onAppeared() { pop.restart() }
  }

  // The talk balloon, over the item but kept on the board near its edges.
  Rectangle {
    id: balloon
    objectName: "Kelmo Talk Balloon"
    readonly property real slack: 30
    readonly property real centredX: (root.width - width) / 2
    readonly property Item itemLayer: root.parent && root.parent.objectName === "Kelmo Spawn Rect" ? root.parent : null
    visible: false
    opacity: 0
    x: visible && itemLayer ? Math.max(-root.x - slack, Math.min(centredX, itemLayer.width + slack - root.x - width)) : centredX
    anchors.bottom: parent.top
    anchors.bottomMargin: -14
    width: Math.min(168, line.implicitWidth + 20)
    height: line.implicitHeight + 12
    radius: Theme.radiusSmall
    color: Theme.paper
    border.color: Theme.honeyDeep
    border.width: 2
    Rectangle {
      id: tail
      width: 10
      height: 10
      rotation: 45
      x: Math.max(balloon.radius, Math.min(balloon.width - balloon.radius - width, root.width / 2 - balloon.x - width / 2))
      anchors.verticalCenter: parent.bottom
      color: Theme.paper
      border.color: Theme.honeyDeep
      border.width: 2
      z: -1
    }
    Rectangle {
      width: 14
      height: 5
      x: tail.x + tail.width / 2 - width / 2
      anchors.bottom: parent.bottom
      anchors.bottomMargin: 2
      color: Theme.paper
    }
    KText {
      id: line
      anchors.centerIn: parent
      width: Math.min(148, implicitWidth)
      text: root.kelmo ? root.kelmo.talkLine : ""
      font.pixelSize: Theme.textSmall
      horizontalAlignment: Text.AlignHCenter
    }
  }
}
