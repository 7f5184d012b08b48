import QtQuick
import Kelmo

// A scene with only the console stand-ins and no tables, sound or service table.
Item {
  SingletonManager {
    simpleConfirmPopup: fallbacks.confirmPopup
    simpleProgressMessage: fallbacks.progressMessage
    simpleShortMessage: fallbacks.shortMessage
  }
  ConsoleMessages { id: fallbacks }
}
