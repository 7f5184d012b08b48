import QtQuick
import Kelmo

// The lucky-draw machine itself: the cabinet with its glass case, the roller with its pocket, the
// exit chute and the dial, and the 2D world they live in. The world's frame is this item (y up from
// its centre); its shapes come from the machine's geometry, to which the pictures are drawn, so the
// balls lie exactly where they are seen.
Item {
    id: machineBody

    property LuckyDrawMachine machine
    // 0 the resting face, 1 the delighted one.
    property int faceIndex: 0

    readonly property PhysicsWorld2D world: physicsWorld
    readonly property DrawRoller roller: drawRoller
    readonly property Item ballParent: balls
    readonly property Item spawnPoint: spawn
    readonly property Item redropPoint: redrop
    readonly property Component ballTemplate: ballComponent
    readonly property Item dialItem: dial

    signal dialTapped()

    // World point to this item's point.
    function itemX(worldX) { return width / 2 + worldX }
    function itemY(worldY) { return height / 2 - worldY }

    width: 460
    height: 640

    PhysicsWorld2D {
        id: physicsWorld
        frame: machineBody
        gravity: Qt.point(0, -980)
    }

    Component {
        id: ballComponent
        DrawBallView {}
    }

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(460, 640)
        source: Atlas.artUrl("ui/luckydraw_machine.svg")
    }

    // The walls of the case, the funnel, the roller's housing and the chute: one static outline.
    Item {
        anchors.fill: parent
        PhysicsBody2D {
            id: caseBody
            bodyType: 0
            world: physicsWorld
        }
        DrawMachineShapes {
            body: caseBody
            part: DrawMachineShapes.Case
        }
    }

    // The exit: the first ball to reach the chute is the prize.
    Item {
        anchors.fill: parent
        PhysicsBody2D {
            id: exitBody
            bodyType: 0
            world: physicsWorld
        }
        DrawMachineShapes {
            body: exitBody
            part: DrawMachineShapes.ExitSensor
        }
        DrawBallDetector {
            luckyDrawMachine: machineBody.machine
            thudSound: "luckyThud.wav"
        }
    }

    Item {
        id: balls
        anchors.fill: parent
    }

    // The roller turns about its centre; at rest (rotation 90) its pocket faces the exit.
    Item {
        id: rollerItem
        width: 148
        height: 148
        x: machineBody.itemX(0) - width / 2
        y: machineBody.itemY(-170) - height / 2
        rotation: -90

        Image {
            anchors.fill: parent
            sourceSize: Qt.size(148, 148)
            source: Atlas.artUrl("ui/luckydraw_roller.svg")
        }
        PhysicsBody2D {
            id: rollerBody
            bodyType: 1
            world: physicsWorld
        }
        DrawMachineShapes {
            body: rollerBody
            part: DrawMachineShapes.Roller
        }
        DrawRoller {
            id: drawRoller
            rb: rollerBody
            detector: pocketDetector
            reelSound: "luckyReel.wav"
        }
        DrawRollerBallDetector {
            id: pocketDetector
            luckyDrawMachine: machineBody.machine
            snapSound: "luckySnap.wav"
        }
    }

    Image {
        anchors.fill: parent
        sourceSize: Qt.size(460, 640)
        source: Atlas.artUrl("ui/luckydraw_glass.svg")
    }

    Item {
        id: spawn
        x: machineBody.itemX(0)
        y: machineBody.itemY(220)
    }
    Item {
        id: redrop
        x: machineBody.itemX(0)
        y: machineBody.itemY(-270)
    }

    // The face on the crown.
    Repeater {
        model: ["ui/luckydraw_face_a.svg", "ui/luckydraw_face_b.svg"]
        Image {
            required property string modelData
            required property int index
            x: machineBody.itemX(0) - width / 2
            y: 6
            width: 96
            height: 56
            sourceSize: Qt.size(120, 70)
            source: Atlas.artUrl(modelData)
            visible: index === machineBody.faceIndex
        }
    }

    // The start dial: it turns twice as fast as the roller.
    Item {
        id: dial
        width: 88
        height: 88
        x: machineBody.itemX(160) - width / 2
        y: machineBody.itemY(-250) - height / 2

        Image {
            id: dialPicture
            anchors.fill: parent
            sourceSize: Qt.size(120, 120)
            source: Atlas.artUrl("ui/luckydraw_dial.svg")
            scale: dialArea.pressed ? 0.92 : 1
            Behavior on scale { NumberAnimation { duration: Theme.pressMs; easing.type: Easing.OutQuad } }
        }
        DrawDial {
            rectTransform: dialPicture
            roller: rollerBody
        }
        MouseArea {
            id: dialArea
            objectName: "luckyDrawDial"
            anchors.fill: parent
            onClicked: machineBody.dialTapped()
        }
    }
}
