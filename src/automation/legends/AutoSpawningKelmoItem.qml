import QtQuick
import Kelmo

// The drummer legend on the board; it hops when its tap on the lines brings items.
LegendKelmoItem {
  id: root
  kelmo: legend

  AutoSpawningKelmo {
    id: legend
    kelmoDrag: drag
    talkBalloon: root.balloon
    bodyImage: root.body
    toppingImageTransform: root.topping
    onDrummed: root.flourish()
  }
  KelmoDrag { id: drag; kelmo: legend }
}
