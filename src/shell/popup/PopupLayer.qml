import QtQuick
import Kelmo

// The popups every scene carries, stacked in order over the scene's canvas: the back-key stack, the
// dialog, the progress message above it (it blocks the dialog too) and the toast on top, which lets
// touches through. The scene registry publishes the four through the aliases below.
Item {
  id: layer
  property alias backButtonHandler: handler
  readonly property QtObject confirmPopup: dialog.popup
  readonly property QtObject progressMessage: progress.message
  readonly property QtObject shortMessage: toast.message
  property alias dialog: dialog
  property alias progressBox: progress
  property alias toast: toast

  anchors.fill: parent
  z: 1000

  BackButtonHandler {
    id: handler
  }
  Dialog {
    id: dialog
    z: 1
  }
  ProgressMessageBox {
    id: progress
    z: 2
  }
  Toast {
    id: toast
    z: 3
  }
}
