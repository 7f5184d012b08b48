import QtQuick
import Kelmo

// A scene that wires the real dialog, progress message and toast, the tables and the sound.
Item {
  SingletonManager {
    data: data
    sound: sound
    fontManager: fonts
    platformInterface: table
    backButtonHandler: popups.backButtonHandler
    confirmPopup: popups.confirmPopup
    progressMessage: popups.progressMessage
    shortMessage: popups.shortMessage
  }
  Data { id: data }
  Sound { id: sound }
  FontManager { id: fonts }
  PlatformInterface { id: table }
  PopupLayer { id: popups; width: 540; height: 960 }
}
