import QtQuick
import Kelmo

// The contest's hub over a bare board: its item layer, the panel and the order plates, as the contest
// scene wires them, without the banner, the dialogs or the registry.
Item {
  id: scene
  width: 540
  height: 960

  readonly property alias hub: hub

  KelmoCamera { mainCamera: scene }
  ContestKelmoSpawner {
    id: hub
    kelmoPooler: boardItems.pooler
    spawnRect: boardItems
    contestPopup: panel.popup
    orderPlateRect: orders.rect
    mainCamera: scene
    initialSpawnInterval: 1
  }
  ContestPopupView { id: panel }
  OrderArea { id: orders; y: 100; width: 440; height: 70 }
  Item {
    x: 20; y: 316
    width: 500; height: 500
    BoardItems { id: boardItems }
  }
}
