import QtQuick
import Kelmo

// One ball of the board: a glossy sphere in its type's colour wearing its type's icon, so that types
// differ in shape as well as colour, and a turning ring while it is part of the chain. The ball itself
// moves the item: it glides to its slot and shrinks a little while chained.
Item {
  id: root
  property alias ball: ball
  width: parent ? parent.ballSize : 0
  height: width

  Ball {
    id: ball
    ballMaterials: [
      "minigames/ballboard/ball_berry.svg", "minigames/ballboard/ball_honey.svg",
      "minigames/ballboard/ball_leaf.svg", "minigames/ballboard/ball_sky.svg", "minigames/ballboard/ball_plum.svg"
    ]
    ballIconSprites: [
      "minigames/ballboard/icon_heart.svg", "minigames/ballboard/icon_star.svg",
      "minigames/ballboard/icon_clover.svg", "minigames/ballboard/icon_drop.svg", "minigames/ballboard/icon_moon.svg"
    ]
  }

  Image {
    id: sphere
    anchors.fill: parent
    source: Atlas.artUrl(ball.ballMaterials[ball.ballType])
    sourceSize: Qt.size(128, 128)
    smooth: true
  }
  Image {
    anchors.centerIn: parent
    width: parent.width * 0.56
    height: width
    source: Atlas.artUrl(ball.ballIconSprites[ball.ballType])
    sourceSize: Qt.size(96, 96)
    smooth: true
  }
  Image {
    anchors.centerIn: parent
    width: parent.width * 1.16
    height: width
    visible: ball.selected
    rotation: -ball.selectionAngle
    source: Atlas.artUrl("minigames/ballboard/selection_ring.svg")
    sourceSize: Qt.size(160, 160)
    smooth: true
  }
}
