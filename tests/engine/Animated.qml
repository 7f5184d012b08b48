import QtQuick

Item {
  id: root
  objectName: "animated"
  property real level: 0
  NumberAnimation on level { from: 0; to: 100; duration: 1000; running: true }
}
