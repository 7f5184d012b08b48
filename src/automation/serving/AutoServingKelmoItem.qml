import QtQuick
import Kelmo

// The tray-bread legend on the board, the automatic serving item; it hops when it halves an item
// or sets one on a plate.
LegendKelmoItem {
  id: root
  kelmo: legend

  AutoServingKelmo {
    id: legend
    kelmoDrag: drag
    talkBalloon: root.balloon
    bodyImage: root.body
    toppingImageTransform: root.topping
    onSplit: root.flourish()
    onDelivered: root.flourish()
  }
  KelmoDrag { id: drag; kelmo: legend }
}
