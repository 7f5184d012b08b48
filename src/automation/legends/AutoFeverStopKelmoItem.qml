import QtQuick
import Kelmo

// The calm-cat legend on the board.
LegendKelmoItem {
  id: root
  kelmo: legend

  AutoFeverStopKelmo {
    id: legend
    kelmoDrag: drag
    talkBalloon: root.balloon
    bodyImage: root.body
    toppingImageTransform: root.topping
  }
  KelmoDrag { id: drag; kelmo: legend }
}
