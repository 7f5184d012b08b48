// The rectangle stains appear in. Give it the board's size and centre, so that stains and items share
// one origin.
import QtQuick
import Kelmo

Item {
    id: area
    objectName: "Stain Spawn Rect"

    property alias spawner: spawner

    StainSpawner {
        id: spawner
        stainPrefab: Component { StainItem {} }
        luckyStainPrefab: Component { StainItem { lucky: true } }
    }
}
