// The order area above the board: a panel with the time left, the reward and its fast-completion
// multiplier, and a plate for each wanted item. The group springs in when an order starts and drops
// away when it ends; the end of that exit tells the order area to clear its plates.
import QtQuick
import Kelmo

Item {
    id: area

    readonly property alias rect: rect

    OrderPlateRect {
        id: rect
        orderPlateGroup: plateRow
        orderPlatePrefab: plateTemplate
        orderInfo: info
        rewardGemImage: rewardGem
        rewardGemPrefab: Component {
            Image {
                objectName: "orderRewardGemFlying"
                width: 40; height: 40
                source: Atlas.spriteUrl("Sprites/Icons/gem_small")
                sourceSize: Qt.size(80, 80)
            }
        }
    }
    OrderInfo { id: info; orderPlateRect: rect }

    Item {
        id: group
        objectName: "orderPlateGroup"
        width: parent.width; height: parent.height
        visible: info.isOpen
        state: rect.groupState
        states: [
            State { name: "Enter"; PropertyChanges { target: group; y: 0; opacity: 1; scale: 1 } },
            State { name: "Exit"; PropertyChanges { target: group; y: -24; opacity: 0; scale: 0.85 } }
        ]
        transitions: [
            Transition {
                to: "Enter"
                ParallelAnimation {
                    NumberAnimation { properties: "y,scale"; duration: 420; easing.type: Easing.OutBack }
                    NumberAnimation { property: "opacity"; duration: 200 }
                }
            },
            Transition {
                to: "Exit"
                SequentialAnimation {
                    PauseAnimation { duration: 250 }
                    ParallelAnimation {
                        NumberAnimation { properties: "y,scale"; duration: 380; easing.type: Easing.InBack }
                        NumberAnimation { property: "opacity"; duration: 380 }
                    }
                    ScriptAction { script: rect.OnExitAnimFinished() }
                }
            }
        ]

        // The panel: time left, then the reward; its cream pulses green while a blinking order runs.
        Rectangle {
            id: panel
            objectName: "orderInfo"
            width: 150; height: parent.height
            radius: Theme.radius
            color: Qt.rgba(Theme.cream.r * info.tint, Theme.cream.g, Theme.cream.b * info.tint, 1)
            border.color: Theme.outline; border.width: Theme.outlineWidth

            Row {
                anchors { left: parent.left; leftMargin: 10; top: parent.top; topMargin: 6 }
                spacing: 6
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 22; height: 22; radius: 11
                    color: Theme.honey
                    border.color: Theme.outline; border.width: 2
                    // The clock's hands.
                    Rectangle { x: 10; y: 4; width: 2; height: 8; radius: 1; color: Theme.outline }
                    Rectangle { x: 10; y: 10; width: 6; height: 2; radius: 1; color: Theme.outline }
                }
                KText {
                    objectName: "orderRemainTime"
                    anchors.verticalCenter: parent.verticalCenter
                    text: rect.orderRemainTimeText
                    font.pixelSize: Theme.text
                    font.bold: true
                }
            }
            Row {
                anchors { left: parent.left; leftMargin: 8; bottom: parent.bottom; bottomMargin: 5 }
                spacing: 4
                Image {
                    id: rewardGem
                    objectName: "orderRewardGem"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28; height: 28
                    source: Atlas.spriteUrl("Sprites/Icons/gem_small")
                    sourceSize: Qt.size(56, 56)
                }
                KText {
                    objectName: "orderReward"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 70
                    text: rect.orderRewardText
                    font.pixelSize: Theme.text
                    font.bold: true
                    color: Theme.gemDeep
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.textMin
                    elide: Text.ElideRight
                }
            }
            // Fast completion pays this many times over.
            Rectangle {
                objectName: "rewardGemMultiplier"
                visible: rect.rewardGemMultiplierVisible
                anchors { right: parent.right; rightMargin: -3; bottom: parent.bottom; bottomMargin: 2 }
                width: multiplierText.implicitWidth + 16; height: 28; radius: 14
                color: Theme.berry
                border.color: Theme.outline; border.width: 2
                rotation: -8
                KText {
                    id: multiplierText
                    anchors.centerIn: parent
                    text: rect.rewardGemMultiplierText
                    color: Theme.white
                    font.pixelSize: Theme.text
                    font.bold: true
                }
                SequentialAnimation on scale {
                    loops: Animation.Infinite
                    running: rect.rewardGemMultiplierVisible
                    NumberAnimation { from: 1; to: 1.12; duration: 450; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 1.12; to: 1; duration: 450; easing.type: Easing.InOutSine }
                }
            }
        }

        // The plates, one for each wanted item, in order.
        Row {
            id: plateRow
            objectName: "orderPlates"
            anchors { left: panel.right; leftMargin: 10; verticalCenter: parent.verticalCenter }
            spacing: 4
        }
    }

    Component {
        id: plateTemplate
        Item {
            id: plateItem
            objectName: "orderPlate"
            width: 88; height: 74

            OrderPlate { id: plate; poofParent: picture }

            Image {
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                width: 86; height: 48
                source: Atlas.artUrl("ui/order_plate.svg")
                sourceSize: Qt.size(200, 120)
            }
            Image {
                id: picture
                objectName: "orderPlatePicture"
                anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
                width: 56; height: 56
                fillMode: Image.PreserveAspectFit
                source: plate.picture
                sourceSize: Qt.size(112, 112)
                // Wanted: a faint picture bobbing over the plate; served: the item itself, still.
                opacity: plate.loaded ? 1 : 0.45
                transform: Translate { id: bob }
                SequentialAnimation {
                    loops: Animation.Infinite
                    running: !plate.loaded
                    NumberAnimation { target: bob; property: "y"; from: 0; to: -6; duration: 600; easing.type: Easing.InOutSine }
                    NumberAnimation { target: bob; property: "y"; from: -6; to: 0; duration: 600; easing.type: Easing.InOutSine }
                    onStopped: bob.y = 0
                }
            }
        }
    }
}
