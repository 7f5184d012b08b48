import QtQuick
import KelmoTest

Item {
  Probe { objectName: "late"; executionOrder: 5 }
  Probe { objectName: "registry"; executionOrder: -100 }
  Item { Probe { objectName: "nested" } }
}
