// The refund of the recalled loot box on its way to the rice counter.
import QtQuick
import Kelmo

Image {
    objectName: "recallRiceIcon"
    width: 56
    height: 56
    source: Atlas.spriteUrl("Sprites/Icons/rice_claim")
    sourceSize: Qt.size(112, 112)
}
