import QtQuick
import Kelmo

// The board's side of the lucky draw: the way into the machine with its dialogs and daily coins, and
// the lucky-draw shop, made from the templates below inside the big-popup group.
Item {
  id: root
  property alias util: util
  property QtObject networkTime
  property QtObject saveLoadManager
  property QtObject stainSpawner
  property Item genericBigPopupGroup

  LuckyDrawPopupUtil {
    id: util
    objectName: "luckyDrawPopupUtil"
    networkTime: root.networkTime
    saveLoadManager: root.saveLoadManager
    stainSpawner: root.stainSpawner
    genericBigPopupGroup: root.genericBigPopupGroup
    popupSprite: "Sprites/Icons/button_luckyDraw"
    waitSprite: "Sprites/Icons/event_wait"
    listPopupTemplate: Component { LuckyDrawShopPopupView {} }
    statEntryTemplate: Component { LuckyDrawStatRow {} }
    shopEntryTemplate: Component { LuckyDrawShopCell {} }
    currencyTabTemplate: Component { LuckyDrawCurrencyTabView {} }
  }
}
