import QtQuick
import Kelmo

// The key legend on the board; it hops when it opens a loot box.
LegendKelmoItem {
  id: root
  kelmo: legend

  AutoLootBox2OpeningKelmo {
    id: legend
    kelmoDrag: drag
    talkBalloon: root.balloon
    bodyImage: root.body
    toppingImageTransform: root.topping
    onOpened: root.flourish()
  }
  KelmoDrag { id: drag; kelmo: legend }
}
