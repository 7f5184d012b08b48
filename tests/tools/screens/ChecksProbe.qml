import QtQuick

// A scene with one of each fault the screen checks look for, and a few look-alikes they must pass.
Item {
  objectName: "checksProbe"
  width: 540
  height: 960

  // Faults
  Text { x: 10; y: 10; text: "켈모 도감"; font.pixelSize: 20 }
  Text { x: 10; y: 50; text: "$상점 버튼$"; font.pixelSize: 20 }
  Text { x: 10; y: 90; text: "Buy {0} now"; font.pixelSize: 20 }
  Text { x: 10; y: 130; text: "A\uE000B"; font.pixelSize: 20 }
  Text { x: 10; y: 170; width: 60; height: 30; text: "Far too long for its box"; font.pixelSize: 20 }
  Text { x: 10; y: 210; width: 60; text: "Elided to fit"; elide: Text.ElideRight; font.pixelSize: 20 }
  Text { x: 500; y: 250; text: "Over the edge"; font.pixelSize: 20 }
  Text { x: 10; y: 290; text: "Underneath"; font.pixelSize: 24 }
  Text { x: 30; y: 292; text: "On top"; font.pixelSize: 24 }
  Image { x: 10; y: 330; width: 40; height: 40; source: "qrc:/screens/no-such-picture.png" }
  Image { objectName: "emptyPicture"; x: 60; y: 330; width: 40; height: 40 }

  // Look-alikes that are fine
  Text { x: 300; y: 10; text: "한국어"; font.pixelSize: 20 }
  Text { x: 300; y: 50; text: "Outlined"; font.pixelSize: 20; color: "brown" }
  Text { x: 301; y: 51; text: "Outlined"; font.pixelSize: 20 }
  Text { x: 300; y: 90; width: 60; height: 22; text: "Tall"; font.pixelSize: 20; verticalAlignment: Text.AlignVCenter }
  Text { x: 300; y: 130; text: "Just above"; font.pixelSize: 20 }
  Text { x: 300; y: 152; text: "Just below"; font.pixelSize: 20 }
  Flickable {
    x: 300; y: 200; width: 200; height: 40
    clip: true
    contentHeight: 200
    Text { y: 30; text: "Half under the list's edge"; font.pixelSize: 20 }
  }

  // A popup over the rest: only what lies on it is looked at while it is open.
  Item {
    objectName: "cover"
    anchors.fill: parent
    visible: false
    MouseArea { anchors.fill: parent }
    Text { x: 10; y: 600; text: "On the popup"; font.pixelSize: 20 }
  }
}
