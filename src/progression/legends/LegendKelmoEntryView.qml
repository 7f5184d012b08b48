import QtQuick
import Kelmo

// One cell of the legend tab; the grid sets its size.
Item {
  id: cell
  readonly property alias entry: entry
  LegendKelmoEntry { id: entry; objectName: "legendKelmoEntry" }
}
