// The first loot box, being recalled: an old treasure chest that is always ready. A tap opens the
// recall notice. The bar makes one of these per box and finds the LootBox on its root.
import QtQuick
import Kelmo

Item {
    id: widget
    objectName: "lootBox"
    // As tall as the bar's other widgets, so that the row lines up and nothing is cut off.
    width: 76
    height: 64

    property alias box: box

    LootBox { id: box }

    Image {
        id: readyMarker
        objectName: "lootBoxReady"
        visible: box.readyToOpen
        anchors.centerIn: chest
        width: 70
        height: 70
        source: Atlas.artUrl("ui/loot_effect.svg")
        sourceSize: Qt.size(208, 208)
        opacity: 0.6
    }

    Image {
        id: chest
        anchors.horizontalCenter: parent.horizontalCenter
        y: 0
        width: 46
        height: 46
        source: Atlas.artUrl(box.readyToOpen ? "ui/loot_box_1_open.svg" : "ui/loot_box_1.svg")
        sourceSize: Qt.size(152, 152)
        scale: openArea.pressed ? 0.9 : 1
        Behavior on scale { NumberAnimation { duration: Theme.pressMs } }
    }

    Gauge {
        objectName: "lootBoxGauge"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 4; rightMargin: 4 }
        height: 18
        fill: Theme.honey
        fillDeep: Theme.honeyDeep
        value: box.cooltimeSliderMaximum > 0 ? box.cooltimeSliderValue / box.cooltimeSliderMaximum : 0
        KText {
            objectName: "lootBoxCooltimeText"
            anchors.centerIn: parent
            text: box.cooltimeText
            font.pixelSize: Theme.textSmall
            font.bold: true
            style: Text.Outline
            styleColor: Theme.cream
        }
    }

    MouseArea {
        id: openArea
        objectName: "lootBoxOpenButton"
        anchors.fill: parent
        onClicked: box.OpenLootBox()
    }
}
