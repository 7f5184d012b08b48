import QtQuick
import Kelmo

// The popcorn legend on the board; it hops with each fever tap.
LegendKelmoItem {
  id: root
  kelmo: legend

  AutoFeverTouchKelmo {
    id: legend
    kelmoDrag: drag
    talkBalloon: root.balloon
    bodyImage: root.body
    toppingImageTransform: root.topping
    onTapped: root.flourish()
  }
  KelmoDrag { id: drag; kelmo: legend }
}
