import QtQuick
import Kelmo

// The grid-jelly legend on the board.
LegendKelmoItem {
  id: root
  kelmo: legend

  AutoPlacementKelmo {
    id: legend
    kelmoDrag: drag
    talkBalloon: root.balloon
    bodyImage: root.body
    toppingImageTransform: root.topping
  }
  KelmoDrag { id: drag; kelmo: legend }
}
