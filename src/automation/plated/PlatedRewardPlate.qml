// One plated reward: its picture on a honey plate, two slow glows behind it and, for amounts, the
// amount under it. A touch grants it.
import QtQuick
import Kelmo

Item {
    id: plate
    objectName: "platedReward"
    width: 76
    height: 76

    readonly property alias reward: reward

    PlatedReward { id: reward }

    TintedImage {
        id: glowBack
        anchors.centerIn: parent
        width: 74; height: 74
        source: Atlas.artUrl("ui/reward_glow.svg")
        sourceSize: Qt.size(128, 128)
        tint: reward.glowBack
        RotationAnimation on rotation { from: 0; to: 360; duration: 9000; loops: Animation.Infinite }
    }
    TintedImage {
        anchors.centerIn: parent
        width: 60; height: 60
        rotation: 45
        source: Atlas.artUrl("ui/reward_glow.svg")
        sourceSize: Qt.size(128, 128)
        tint: reward.glowFront
        RotationAnimation on rotation { from: 405; to: 45; duration: 6000; loops: Animation.Infinite }
    }
    Image {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
        width: 68; height: 42
        source: Atlas.artUrl("ui/reward_plate.svg")
        sourceSize: Qt.size(160, 100)
    }
    TintedImage {
        id: picture
        objectName: "platedRewardPicture"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 12 }
        // The kind's height, on the scale of a 76-unit plate.
        height: reward.pictureHeight * 0.7
        width: height
        source: reward.picture
        sourceSize: Qt.size(128, 128)
        tint: reward.pictureTint
        transform: Translate { id: bob }
        SequentialAnimation {
            loops: Animation.Infinite
            running: true
            NumberAnimation { target: bob; property: "y"; from: 0; to: -5; duration: 700; easing.type: Easing.InOutSine }
            NumberAnimation { target: bob; property: "y"; from: -5; to: 0; duration: 700; easing.type: Easing.InOutSine }
        }
    }
    Rectangle {
        visible: reward.amountText !== ""
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -6 }
        width: Math.min(plate.width + 8, amount.implicitWidth + 12); height: 20; radius: 10
        color: Theme.cream
        border.color: Theme.outline; border.width: 2
        KText {
            id: amount
            anchors.centerIn: parent
            width: parent.width - 8
            horizontalAlignment: Text.AlignHCenter
            text: reward.amountText
            font.pixelSize: Theme.textMin
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
            elide: Text.ElideRight
        }
    }
    MouseArea {
        objectName: "platedRewardButton"
        anchors.fill: parent
        onPressed: plate.scale = 0.9
        onReleased: plate.scale = 1
        onCanceled: plate.scale = 1
        onClicked: reward.Unplate()
    }
    Behavior on scale { NumberAnimation { duration: 90 } }
}
