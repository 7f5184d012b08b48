import QtQuick
import Kelmo

// One ball of the lucky-draw machine: a round body whose picture fills it exactly, the prize inside
// its casing (tinted toward the silhouette colour until it is revealed) and the casing by its
// index. The body turns the whole item; the machine finds the ball through `DrawBall.Of`.
Item {
    id: view

    readonly property alias ball: drawBall
    readonly property alias body: ballBody

    width: 44
    height: 44

    PhysicsBody2D {
        id: ballBody
        bodyType: 2
    }
    DrawMachineShapes {
        body: ballBody
        part: DrawMachineShapes.Ball
    }
    DrawBall {
        id: drawBall
        rb: ballBody
        colorSilhouette: Theme.cocoa
        casingList: ["ui/casing_normal.svg", "ui/casing_special.svg"]
        riceSprite: "Sprites/Icons/rice_claim"
        gemSprite: "Sprites/Icons/gem_claim"
        freeLuckyDrawTicketSprite: "Sprites/Icons/ticket_free"
        freeLuckyDrawRefillTicketSprite: "Sprites/Icons/ticket_refill"
    }

    // The casing by its index, then the prize over it.
    Repeater {
        model: drawBall.casingList
        Image {
            required property string modelData
            required property int index
            anchors.fill: parent
            sourceSize: Qt.size(96, 96)
            source: Atlas.artUrl(modelData)
            visible: index === drawBall.casingIndex
        }
    }
    TintedImage {
        id: prize
        anchors.centerIn: parent
        width: parent.width * 0.66
        height: parent.height * 0.66
        sourceSize: Qt.size(64, 64)
        source: drawBall.imageSprite.length > 0 ? Atlas.spriteUrl(drawBall.imageSprite) : ""
        tint: drawBall.imageColor
    }
}
