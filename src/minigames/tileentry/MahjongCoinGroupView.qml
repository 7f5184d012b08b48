import QtQuick
import Kelmo

// The coins of the tile game: a honey capsule with five coin slots, lit for the coins held and grey
// for the rest, and a "+N" for coins beyond the slots. A spent coin flies from its slot to the stage
// button, trailing sparkles. Hand `group` to the controller (mahjongCoinGroup). The row stands over
// the stage popup, and so do its flights unless `effectLayer` names another layer for them.
Item {
  id: root
  objectName: "mahjongCoinGroup"
  property alias group: group
  property Item effectLayer: null
  width: slots.width + 36 + (extra.visible ? extra.width + 6 : 0)
  height: 60
  // Over the stage popup's scrim, beside its card: the coins are what the popup spends.
  z: 5
  visible: group.shown

  MahjongCoinGroup {
    id: group
    coinImages: {
      const list = [];
      for (let i = 0; i < slotRepeater.count; ++i) {
        const item = slotRepeater.itemAt(i);
        if (item) list.push(item);
      }
      return list;
    }
    effectLayer: root.effectLayer ? root.effectLayer : flights
    coinEffectTemplate: Component { MahjongCoinEffectView {} }
  }

  Rectangle {
    anchors.fill: parent
    radius: height / 2
    color: Theme.cream
    border.color: Theme.outline; border.width: Theme.outlineWidth
  }
  Row {
    id: slots
    anchors { left: parent.left; leftMargin: 18; verticalCenter: parent.verticalCenter }
    spacing: 4
    Repeater {
      id: slotRepeater
      model: 5
      Image {
        required property int index
        objectName: "mahjongCoinSlot" + index
        width: 40; height: 40
        source: Atlas.artUrl("minigames/tileentry/mahjong_coin.svg")
        sourceSize: Qt.size(80, 80)
        // An empty slot: the coin faded and sunk back.
        opacity: index < group.litCoinCount ? 1 : 0.28
        scale: index < group.litCoinCount ? 1 : 0.86
        Behavior on scale { NumberAnimation { duration: Theme.popMs; easing.type: Easing.OutBack } }
      }
    }
  }
  KText {
    id: extra
    objectName: "mahjongCoinExtra"
    visible: group.coinAmount > group.litCoinCount
    anchors { left: slots.right; leftMargin: 6; verticalCenter: parent.verticalCenter }
    text: "+" + (group.coinAmount - group.litCoinCount)
    font.pixelSize: Theme.text
    font.bold: true
    color: Theme.honeyDeep
    style: Text.Outline
    styleColor: Theme.white
  }

  // The coins in flight, drawn over everything the row stands over.
  Item { id: flights; z: 10 }
}
