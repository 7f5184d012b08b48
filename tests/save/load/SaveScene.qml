import QtQuick
import Kelmo
import KelmoSaveTest

// A board scene cut down to what saving and loading touch: the play log, the save manager, the
// automatic saver, the support desk, a hub, the board's canvas and the real dialogs.
Item {
  width: 540
  height: 960

  KelmoLogManager { objectName: "logManager"; executionOrder: -200000 }
  PlatformInterface { objectName: "platformInterface" }
  SaveLoadManager { id: saveLoadManager; objectName: "saveLoadManager" }
  AutoSaver { objectName: "autoSaver"; saveLoadManager: saveLoadManager }
  ErrorReporter { objectName: "errorReporter" }
  TestHub { objectName: "hub"; criticalErrorHiddenCanvasList: [boardCanvas] }

  Stage {
    anchors.fill: parent
    Item { id: boardCanvas; objectName: "boardCanvas"; anchors.fill: parent }
  }
  Stage {
    anchors.fill: parent
    PopupLayer { objectName: "popupLayer" }
  }
}
