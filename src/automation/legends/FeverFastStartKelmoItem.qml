import QtQuick
import Kelmo

// The rocket-candy legend on the board.
LegendKelmoItem {
  id: root
  kelmo: legend

  FeverFastStartKelmo {
    id: legend
    kelmoDrag: drag
    talkBalloon: root.balloon
    bodyImage: root.body
    toppingImageTransform: root.topping
  }
  KelmoDrag { id: drag; kelmo: legend }
}
