import QtQuick
import Kelmo

// One cell of the costume tab; the grid sets its size.
Item {
  id: cell
  readonly property alias entry: entry
  CostumeEntry { id: entry; objectName: "costumeEntry" }
}
