// A claimed reward on its way from the claim dialog to its counter.
import QtQuick
import Kelmo

Image {
    objectName: "claimIcon"
    property string sprite: "Sprites/Icons/gem_claim"
    width: 56
    height: 56
    source: Atlas.spriteUrl(sprite)
    sourceSize: Qt.size(112, 112)
}
