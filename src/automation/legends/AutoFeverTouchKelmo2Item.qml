import QtQuick
import Kelmo

// The thunder-star legend on the board; it hops with each fever tap.
LegendKelmoItem {
  id: root
  kelmo: legend

  AutoFeverTouchKelmo2 {
    id: legend
    kelmoDrag: drag
    talkBalloon: root.balloon
    bodyImage: root.body
    toppingImageTransform: root.topping
    onTapped: root.flourish()
  }
  KelmoDrag { id: drag; kelmo: legend }
}
