import QtQuick
import Kelmo

// The sponge legend on the board; it hops when it wipes a layer off a stain.
LegendKelmoItem {
  id: root
  kelmo: legend

  AutoCleaningKelmo {
    id: legend
    kelmoDrag: drag
    talkBalloon: root.balloon
    bodyImage: root.body
    toppingImageTransform: root.topping
    onWiped: root.flourish()
  }
  KelmoDrag { id: drag; kelmo: legend }
}
