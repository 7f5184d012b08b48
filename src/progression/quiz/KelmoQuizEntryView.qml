import QtQuick
import Kelmo

// The quiz's row at the head of the achievement list.
Item {
  id: row
  visible: false
  height: 0
}
