import QtQuick
import Kelmo

// The board's side of the tile game: the way in with its dialogs and the daily free coins.
Item {
  id: root
  property alias util: util
  property QtObject networkTime
  property QtObject saveLoadManager
  property QtObject stainSpawner

  MahjongPopupUtil {
    id: util
    objectName: "mahjongPopupUtil"
    networkTime: root.networkTime
    saveLoadManager: root.saveLoadManager
    stainSpawner: root.stainSpawner
    popupSprite: Atlas.artUrl("minigames/tileentry/mahjong_entry.svg").toString()
    waitSprite: Atlas.artUrl("minigames/tileentry/mahjong_wait.svg").toString()
  }
}
