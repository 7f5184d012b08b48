// The board's pooled effects: the spawn puff, the lightning puff and the floating rice texts. Lay it
// over the board; each pool keeps its idle pieces as its own children.
import QtQuick
import Kelmo

Item {
    id: effects

    property alias poofPooler: poofPooler
    property alias poofLightningPooler: poofLightningPooler
    property alias gatherRicePooler: gatherRicePooler

    Item {
        id: poofLayer
        anchors.fill: parent
        PoofPooler {
            id: poofPooler
            poofPrefab: Component {
                Image {
                    id: puff
                    objectName: "Poof"
                    width: 96
                    height: 96
                    source: "qrc:/kelmo/art/ui/poof.svg"
                    sourceSize: Qt.size(192, 192)
                    function play() { burst.restart() }
                    Poof { id: poof }
                    ParallelAnimation {
                        id: burst
                        NumberAnimation { target: puff; property: "scale"; from: 0.4; to: 1.25; duration: 380; easing.type: Easing.OutBack }
                        NumberAnimation { target: puff; property: "opacity"; from: 1; to: 0; duration: 380; easing.type: Easing.InQuad }
                        onFinished: poof.Finish()
                    }
                }
            }
        }
    }

    Item {
        id: lightningLayer
        anchors.fill: parent
        PoofLightningPooler {
            id: poofLightningPooler
            poofLightningPrefab: Component {
                Image {
                    id: bolt
                    objectName: "Poof Lightning"
                    width: 110
                    height: 110
                    source: "qrc:/kelmo/art/ui/poof_lightning.svg"
                    sourceSize: Qt.size(220, 220)
                    function play() { flash.restart() }
                    Poof { id: boltPoof }
                    SequentialAnimation {
                        id: flash
                        NumberAnimation { target: bolt; property: "opacity"; from: 0.3; to: 1; duration: 80 }
                        ParallelAnimation {
                            NumberAnimation { target: bolt; property: "scale"; from: 0.8; to: 1.2; duration: 300; easing.type: Easing.OutQuad }
                            NumberAnimation { target: bolt; property: "opacity"; from: 1; to: 0; duration: 300 }
                        }
                        onFinished: boltPoof.Finish()
                    }
                }
            }
        }
    }

    Item {
        id: riceLayer
        anchors.fill: parent
        GatherRicePooler {
            id: gatherRicePooler
            gatherRicePrefab: Component {
                Item {
                    id: riceText
                    objectName: "Gather Rice Text"
                    width: 140
                    height: 32
                    opacity: anim.alpha
                    property real rise: 0
                    GatherRiceAnim { id: anim }
                    NumberAnimation on rise {
                        running: anim.alpha > 0
                        from: 0
                        to: -36
                        duration: 560
                        easing.type: Easing.OutCubic
                    }
                    Text {
                        // Centred over the item, but never past the board's edges: late-game amounts are long.
                        x: Math.max(-riceText.x, Math.min((riceText.width - width) / 2,
                                                          riceLayer.width - riceText.x - width))
                        y: riceText.rise
                        visible: anim.textVisible
                        text: anim.text
                        color: Theme.rice
                        style: Text.Outline
                        styleColor: Theme.outline
                        font.pixelSize: Theme.text
                        font.bold: true
                    }
                }
            }
        }
    }
}
