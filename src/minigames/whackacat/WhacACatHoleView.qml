import QtQuick
import Kelmo

// One hole of the cat game: the pit, the figure that rises out of it (a cat with blinking eyes, maybe
// under a saucepan helmet, or the wolf) and the front lip of earth drawn over the figure's foot.
Item {
  id: root
  property QtObject game: null
  property int holeNumber: 0
  readonly property alias hole: hole
  readonly property alias figure: figure
  objectName: "whacACatHole_" + holeNumber
  width: 120; height: 120

  WhacACatHole { id: hole; cat: figure }

  Image {
    x: 0; y: 66; width: 120; height: 60
    source: Atlas.artUrl("minigames/whackacat/hole_back.svg")
    sourceSize: Qt.size(256, 128)
  }
  // The figure shows only above the pit's middle line.
  Item {
    id: pit
    x: 0; y: -24
    width: parent.width; height: 124
    clip: true
    Item {
      id: body
      objectName: "whacACat_" + root.holeNumber
      x: 14; width: 92; height: 92
      y: pit.height - hole.rise * (height + 6)
      visible: hole.rise > 0
      transform: Scale {
        origin.x: body.width / 2; origin.y: body.height
        xScale: hole.bonked ? 1.12 : 1
        yScale: hole.bonked ? 0.82 : 1
      }
      WhacACat { id: figure; rt: body; whacACatMinigame: root.game; whacACatHole: hole }
      // Blinks only while the game's window is open.
      WhacACatFace { id: face; enabled: root.game !== null && root.game.isOpen }

      Image {
        anchors.fill: parent
        visible: figure.isCat
        source: Atlas.artUrl("minigames/whackacat/cat_" + figure.catSpriteIndex + ".svg")
        sourceSize: Qt.size(184, 184)
      }
      Image {
        anchors.fill: parent
        visible: figure.isCat && figure.catFaceVisible
        source: Atlas.artUrl("minigames/whackacat/" + ["eyes_open", "eyes_half", "eyes_shut"][face.frame] + ".svg")
        sourceSize: Qt.size(184, 184)
      }
      Image {
        anchors.fill: parent
        visible: figure.isCat && figure.catFaceFrightenedVisible
        source: Atlas.artUrl("minigames/whackacat/eyes_frightened.svg")
        sourceSize: Qt.size(184, 184)
      }
      Image {
        anchors.fill: parent
        visible: !figure.isCat
        source: Atlas.artUrl("minigames/whackacat/wolf.svg")
        sourceSize: Qt.size(184, 184)
      }
      Image {
        x: -4; y: -26; width: 100; height: 100
        visible: figure.isShielded
        source: Atlas.artUrl("minigames/whackacat/shield.svg")
        sourceSize: Qt.size(200, 200)
      }
    }
  }
  Image {
    x: 0; y: 88; width: 120; height: 38
    source: Atlas.artUrl("minigames/whackacat/hole_front.svg")
    sourceSize: Qt.size(256, 80)
  }
}
