import QtQuick
import Kelmo

// The sauna-egg legend on the board; it hops when it calls an order off.
LegendKelmoItem {
  id: root
  kelmo: legend

  AutoCancelOrderKelmo {
    id: legend
    kelmoDrag: drag
    talkBalloon: root.balloon
    bodyImage: root.body
    toppingImageTransform: root.topping
    onCancelled: root.flourish()
  }
  KelmoDrag { id: drag; kelmo: legend }
}
