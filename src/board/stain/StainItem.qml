// One stain on the board: tap to wipe a layer, drag to move it.
import QtQuick
import Kelmo

Item {
    id: root
    objectName: "Stain"
    width: 96
    height: 96

    // A lucky stain looks golden; its rules are those of any stain.
    property bool lucky: false
    property alias stain: stain

    Stain {
        id: stain
        animateScale: true
        rewardGemImage: gemStart
        rewardGemPrefab: Component {
            Image {
                width: 40
                height: 40
                source: Atlas.spriteUrl("Sprites/Icons/gem_small")
                sourceSize: Qt.size(80, 80)
                z: 10
            }
        }
        stainSpriteList: root.lucky
            ? ["qrc:/kelmo/art/ui/stain_lucky_0.svg", "qrc:/kelmo/art/ui/stain_lucky_1.svg", "qrc:/kelmo/art/ui/stain_lucky_2.svg"]
            : ["qrc:/kelmo/art/ui/stain_0.svg", "qrc:/kelmo/art/ui/stain_1.svg", "qrc:/kelmo/art/ui/stain_2.svg"]
        onWiped: finished => sparkle.restart()
    }

    StainDrag {
        id: stainDrag
    }

    Image {
        id: picture
        anchors.fill: parent
        source: stain.currentStainSprite
        sourceSize: Qt.size(192, 192)
        transform: Scale {
            origin.x: picture.width / 2
            origin.y: picture.height / 2
            xScale: stain.wobbleX
            yScale: stain.wobbleY
        }
    }

    Item {
        id: gemStart
        anchors.centerIn: parent
        width: 1
        height: 1
    }

    Image {
        id: sparkleImage
        anchors.centerIn: parent
        width: 72
        height: 72
        source: "qrc:/kelmo/art/ui/sparkle.svg"
        sourceSize: Qt.size(144, 144)
        opacity: 0
    }

    ParallelAnimation {
        id: sparkle
        NumberAnimation { target: sparkleImage; property: "opacity"; from: 1; to: 0; duration: 400 }
        NumberAnimation { target: sparkleImage; property: "scale"; from: 0.6; to: 1.4; duration: 400; easing.type: Easing.OutQuad }
    }

    // The first few stains a player meets carry an arrow that says "tap me".
    Image {
        id: guideArrow
        objectName: "StainGuideArrow"
        visible: stain.guideArrowVisible
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.top
        width: 44
        height: 44
        source: "qrc:/kelmo/art/ui/guide_arrow.svg"
        sourceSize: Qt.size(88, 88)
        SequentialAnimation on anchors.bottomMargin {
            running: guideArrow.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: 10; duration: 450; easing.type: Easing.InOutSine }
            NumberAnimation { from: 10; to: 0; duration: 450; easing.type: Easing.InOutSine }
        }
    }

    MouseArea {
        id: touch
        objectName: "StainTap"
        anchors.fill: parent
        // Beyond this many units of travel a press is a drag, not a wipe.
        readonly property real dragThreshold: 12
        property point pressedAt
        property bool dragging: false
        onPressed: mouse => {
            pressedAt = Qt.point(mouse.x, mouse.y)
            dragging = false
        }
        onPositionChanged: mouse => {
            if (!dragging && Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) > dragThreshold) {
                dragging = true
                stainDrag.OnBeginDrag()
            }
            if (dragging)
                stainDrag.OnDrag(touch.mapToItem(null, mouse.x, mouse.y))
        }
        onReleased: {
            if (dragging)
                stainDrag.OnEndDrag()
            else
                stain.CleanStain()
            dragging = false
        }
        onCanceled: {
            if (dragging)
                stainDrag.OnEndDrag()
            dragging = false
        }
    }
}
