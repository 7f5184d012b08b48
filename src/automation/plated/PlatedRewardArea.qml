// The plated-reward area beside the board: rewards wait here in a column, newest last, until touched.
// Give the hub `area` and `plateTemplate`.
import QtQuick
import Kelmo

Column {
    id: area
    objectName: "platedRewardArea"
    spacing: 6

    readonly property Component plateTemplate: Component { PlatedRewardPlate {} }

    KelmoPlatedRect {}
}
