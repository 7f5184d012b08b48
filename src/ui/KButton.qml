import QtQuick
import Kelmo

// The chunky button of the game: thick outline, a darker lip below, squashes when pressed. Its label
// wraps to two lines and shrinks to fit, so it never spills out in any language.
Item {
  id: button
  property alias text: label.text
  property color face: Theme.honey
  property color lip: Theme.honeyDeep
  property color textColor: Theme.cocoa
  property int fontSize: Theme.text
  property bool interactable: true
  property bool clickSound: true
  // A picture drawn as the face instead of the flat colour (a claim button's background, say); its
  // corners keep their shape however the button stretches.
  property url faceImage: ""
  // An optional picture to the left of the label.
  property alias iconSource: icon.source
  property alias icon: icon
  property real iconSize: height * 0.62
  readonly property bool down: area.pressed && interactable
  signal clicked()
  signal pressed()
  signal released()

  implicitWidth: Math.max(Theme.touchMin * 2.6, metrics.advanceWidth + 40 + (icon.visible ? iconSize + 8 : 0))
  implicitHeight: Theme.touchMin + 8
  opacity: interactable ? 1 : 0.55
  activeFocusOnTab: true
  Keys.onReturnPressed: activate()
  Keys.onSpacePressed: activate()

  // A press by touch, mouse or the keyboard's focus.
  function activate() {
    if (!button.interactable) return
    if (button.clickSound) SoundInstance.PlayButtonClick()
    button.clicked()
  }

  TextMetrics {
    id: metrics
    font: label.font
    text: label.text
  }

  Item {
    id: body
    anchors.fill: parent
    transformOrigin: Item.Bottom
    scale: button.down ? 0.94 : 1
    Behavior on scale { NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutQuad } }

    Rectangle {
      anchors.fill: parent
      anchors.topMargin: 5
      radius: Theme.radius
      color: button.lip
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      visible: button.faceImage.toString() === ""
    }
    Rectangle {
      id: faceRect
      anchors.fill: parent
      anchors.bottomMargin: button.down ? 2 : 6
      radius: Theme.radius
      color: button.face
      border.color: Theme.outline
      border.width: Theme.outlineWidth
      visible: button.faceImage.toString() === ""
      Rectangle {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 7 }
        height: parent.height * 0.32
        radius: height / 2
        color: Theme.highlight
      }
    }
    BorderImage {
      anchors.fill: parent
      anchors.topMargin: button.down ? 3 : 0
      source: button.faceImage
      visible: source.toString() !== ""
      border { left: 26; right: 26; top: 26; bottom: 26 }
      smooth: true
    }
    Rectangle {
      // Keyboard focus ring.
      anchors.fill: parent
      anchors.margins: -5
      radius: Theme.radius + 5
      color: "transparent"
      border.color: Theme.white
      border.width: 3
      visible: button.activeFocus
    }
    Row {
      anchors.centerIn: faceRect
      spacing: 8
      Image {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        width: button.iconSize
        height: button.iconSize
        sourceSize.width: width * 2
        sourceSize.height: height * 2
        fillMode: Image.PreserveAspectFit
        visible: source.toString() !== ""
        smooth: true
      }
      Text {
        id: label
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(10, button.width - 28 - (icon.visible ? icon.width + 8 : 0))
        height: Math.max(10, faceRect.height - 12)
        font.family: Theme.fontFamily
        font.pixelSize: button.fontSize
        font.bold: true
        color: button.textColor
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        fontSizeMode: Text.Fit
        minimumPixelSize: Theme.textMin
      }
    }
  }
  MouseArea {
    id: area
    anchors.fill: parent
    onPressed: button.pressed()
    onReleased: button.released()
    onClicked: button.activate()
  }
}
