import QtQuick
import KelmoTest

Item {
  Probe { objectName: "second" }
}
