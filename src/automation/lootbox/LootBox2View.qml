// The live loot box on the special-features bar: a gift box that fills up on its cooldown. While it
// cools down a gauge and a countdown show the time left; once ready it glows, bobs and opens with a tap,
// paying its gems and sending a burst of Kelmo to the production lines. The bar makes one of these per
// box and finds the LootBox2 on its root.
import QtQuick
import Kelmo

Item {
    id: widget
    objectName: "lootBox2"
    // As tall as the bar's other widgets, so that the row lines up and nothing is cut off.
    width: 76
    height: 64

    property alias box: box

    LootBox2 {
        id: box
        rewardGemImage: gemMark
        rewardGemPrefab: Component {
            Image {
                objectName: "lootBox2FlyingGem"
                width: 40
                height: 40
                source: Atlas.spriteUrl("Sprites/Icons/gem_small")
                sourceSize: Qt.size(80, 80)
            }
        }
    }

    // The ready marker: warm rays turning slowly behind the box.
    Image {
        id: readyMarker
        objectName: "lootBox2Ready"
        visible: box.readyToOpen
        anchors.centerIn: boxImage
        width: 70
        height: 70
        source: Atlas.artUrl("ui/loot_effect.svg")
        sourceSize: Qt.size(208, 208)
        opacity: 0.85
        RotationAnimation on rotation {
            running: readyMarker.visible
            from: 0
            to: 360
            duration: 6000
            loops: Animation.Infinite
        }
    }

    Image {
        id: boxImage
        anchors.horizontalCenter: parent.horizontalCenter
        y: bob
        width: 46
        height: 46
        property real bob: 0
        source: Atlas.artUrl(box.readyToOpen ? "ui/loot_box_2_open.svg" : "ui/loot_box_2.svg")
        sourceSize: Qt.size(152, 152)
        opacity: box.readyToOpen ? 1 : 0.8
        scale: openArea.pressed && box.readyToOpen ? 0.9 : 1
        Behavior on scale { NumberAnimation { duration: Theme.pressMs } }
        SequentialAnimation on bob {
            running: box.readyToOpen
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: -5; duration: 420; easing.type: Easing.OutQuad }
            NumberAnimation { from: -5; to: 0; duration: 420; easing.type: Easing.InQuad }
        }
    }

    // Where the gems fly from: the box's lid.
    Item {
        id: gemMark
        anchors.horizontalCenter: boxImage.horizontalCenter
        y: boxImage.y + 4
        width: 30
        height: 30
    }

    // The time left, and how much of the cooldown remains.
    Gauge {
        id: gauge
        objectName: "lootBox2Gauge"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 4; rightMargin: 4 }
        height: 18
        fill: Theme.gem
        fillDeep: Theme.gemDeep
        value: box.cooltimeSliderMaximum > 0 ? box.cooltimeSliderValue / box.cooltimeSliderMaximum : 0
        KText {
            objectName: "lootBox2CooltimeText"
            anchors.centerIn: parent
            text: box.cooltimeText
            font.pixelSize: Theme.textSmall
            font.bold: true
            color: Theme.cocoa
            style: Text.Outline
            styleColor: Theme.cream
        }
    }

    // Opens the box; it answers only while the box is ready.
    MouseArea {
        id: openArea
        objectName: "lootBox2OpenButton"
        anchors.fill: parent
        enabled: box.readyToOpen
        onClicked: box.OpenLootBox2()
    }
}
