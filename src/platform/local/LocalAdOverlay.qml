import QtQuick
import Kelmo

// The stand-in ad's full-screen view over everything: a short cartoon of our own, its countdown and a
// close button. Game time stands still under an ad, so every motion here follows the screen's own
// clock (`playedSec`) instead of animations.
Item {
  id: overlay
  objectName: "localAdOverlay"
  property alias screen: adScreen
  readonly property real t: adScreen.playedSec

  anchors.fill: parent
  visible: adScreen.playing

  LocalAdScreen {
    id: adScreen
  }

  // Nothing below is reachable while the ad plays.
  MouseArea {
    anchors.fill: parent
    onWheel: (wheel) => wheel.accepted = true
  }

  Rectangle {
    anchors.fill: parent
    gradient: Gradient {
      GradientStop { position: 0.0; color: Theme.berry }
      GradientStop { position: 0.55; color: Theme.honey }
      GradientStop { position: 1.0; color: Theme.cream }
    }
  }

  // Soft sweets drifting up behind the cartoon.
  Repeater {
    model: 9
    delegate: Rectangle {
      required property int index
      readonly property real drift: (overlay.t * (22 + index * 5) + index * 131) % (overlay.height + 80)
      width: 26 + (index % 3) * 14
      height: width
      radius: width / 2
      x: (index * 67 + 23) % (overlay.width - width)
      y: overlay.height - drift
      color: index % 2 === 0 ? Theme.rice : Theme.creamDeep
      opacity: 0.3
      border.color: Theme.white
      border.width: 2
    }
  }

  Rectangle {
    id: adBadge
    objectName: "adBadge"
    x: 22; y: 26
    width: badgeText.implicitWidth + 30; height: 40
    radius: height / 2
    color: Theme.cocoa
    border.color: Theme.outline; border.width: Theme.outlineWidth
    LocalizedText {
      id: badgeText
      anchors.centerIn: parent
      strRef: "광고"
      color: Theme.white
      font.pixelSize: Theme.textSmall
      font.bold: true
    }
  }
  CloseButton {
    objectName: "adCloseButton"
    anchors { right: parent.right; top: parent.top; rightMargin: 20; topMargin: 20 }
    onClicked: adScreen.Close()
  }

  // The cartoon: a pink mochi bouncing on a plate, with sparkles around it.
  Item {
    id: stage
    width: 360; height: 360
    x: (overlay.width - width) / 2
    y: overlay.height * 0.14

    Rectangle {
      anchors.horizontalCenter: parent.horizontalCenter
      y: parent.height - 70
      width: 270; height: 56
      radius: height / 2
      color: Theme.white
      border.color: Theme.outline; border.width: Theme.outlineWidth
      Rectangle {
        anchors { fill: parent; margins: 10 }
        radius: height / 2
        color: Theme.creamDeep
      }
    }
    Rectangle {
      // Its shadow on the plate shrinks as it jumps.
      readonly property real lift: Math.abs(Math.sin(overlay.t * 3.2))
      anchors.horizontalCenter: parent.horizontalCenter
      y: parent.height - 56
      width: 170 - lift * 70; height: 16
      radius: height / 2
      color: Theme.shade
      opacity: 0.45 - lift * 0.25
    }
    Image {
      id: mochi
      readonly property real lift: Math.abs(Math.sin(overlay.t * 3.2))
      width: 290; height: 290
      x: (parent.width - width) / 2
      y: parent.height - height - 14 - lift * 80
      source: Atlas.spriteUrl("Sprites/kelm/kelm_00_034")
      sourceSize: Qt.size(420, 420)
      fillMode: Image.PreserveAspectFit
      transform: Scale {
        origin.x: mochi.width / 2
        origin.y: mochi.height
        // Squashes as it lands, stretches as it rises.
        xScale: 1 + 0.12 * (1 - mochi.lift) - 0.04 * mochi.lift
        yScale: 1 - 0.12 * (1 - mochi.lift) + 0.06 * mochi.lift
      }
    }
    Repeater {
      model: 6
      delegate: Rectangle {
        required property int index
        readonly property real angle: overlay.t * 1.4 + index * Math.PI / 3
        width: 18; height: 18
        x: stage.width / 2 + Math.cos(angle) * 160 - width / 2
        y: stage.height / 2 - 20 + Math.sin(angle) * 120 - height / 2
        rotation: 45 + overlay.t * 90
        color: index % 2 === 0 ? Theme.white : Theme.rice
        border.color: Theme.honeyDeep; border.width: 2
        antialiasing: true
      }
    }
  }

  Column {
    id: copy
    x: 30
    width: overlay.width - 60
    y: stage.y + stage.height + 8
    spacing: 10
    Item {
      width: parent.width
      height: headline.implicitHeight
      // A chunky headline: the same words in cocoa, a little lower, under the white ones.
      LocalizedText {
        y: 4
        width: parent.width
        strRef: "쫀득쫀득 찰떡 공방"
        horizontalAlignment: Text.AlignHCenter
        color: Theme.outline
        style: Text.Outline
        styleColor: Theme.outline
        font.pixelSize: Theme.title + 8
        font.bold: true
        maximumLineCount: 2
        elide: Text.ElideRight
      }
      LocalizedText {
        id: headline
        objectName: "adHeadline"
        width: parent.width
        strRef: "쫀득쫀득 찰떡 공방"
        horizontalAlignment: Text.AlignHCenter
        color: Theme.white
        style: Text.Outline
        styleColor: Theme.outline
        font.pixelSize: Theme.title + 8
        font.bold: true
        maximumLineCount: 2
        elide: Text.ElideRight
      }
    }
    LocalizedText {
      width: parent.width
      strRef: "켈모도 반한 쫀득함, 오늘 한 입 어때요?"
      horizontalAlignment: Text.AlignHCenter
      color: Theme.cocoa
      font.pixelSize: Theme.textLarge
      maximumLineCount: 3
      elide: Text.ElideRight
    }
  }

  Panel {
    id: footer
    x: 24
    width: overlay.width - 48
    height: footerColumn.implicitHeight + 2 * padding
    anchors.bottom: parent.bottom
    anchors.bottomMargin: 30
    Column {
      id: footerColumn
      width: parent.width
      spacing: 12
      Gauge {
        objectName: "adProgress"
        width: parent.width
        height: 28
        value: adScreen.progress
        fill: Theme.honey
        fillDeep: Theme.honeyDeep
      }
      KText {
        objectName: "adStatus"
        width: parent.width
        visible: text !== ""
        text: adScreen.statusText
        horizontalAlignment: Text.AlignHCenter
        font.bold: true
        font.pixelSize: Theme.text
      }
      LocalizedText {
        objectName: "adEarlyCloseHint"
        width: parent.width
        visible: !adScreen.rewardEarned
        strRef: "지금 닫으면 보상을 받을 수 없어요"
        horizontalAlignment: Text.AlignHCenter
        color: Theme.berryDeep
        font.pixelSize: Theme.textSmall
      }
      LocalizedText {
        width: parent.width
        strRef: "게임 안에서만 보이는 연습용 광고예요"
        horizontalAlignment: Text.AlignHCenter
        color: Theme.cocoaSoft
        font.pixelSize: Theme.textSmall
      }
    }
  }
}
