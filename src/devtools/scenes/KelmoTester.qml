import QtQuick
import Kelmo

// The automatic tester's scene: it loads the splash and the board beside itself and plays them by
// touches on the window, shown by its finger above everything.
Item {
  id: scene
  objectName: "kelmoTesterScene"

  KelmoTester { finger: fingerView.finger }
  KelmoTesterFingerView { id: fingerView }
}
