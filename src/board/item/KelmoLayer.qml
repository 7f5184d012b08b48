import QtQuick

// One picture of an item: an atlas picture on the 80 x 80 canvas the layers share, drawn from a
// texture large enough for a board shown at twice its size.
Image {
  width: 80
  height: 80
  sourceSize.width: 160
  sourceSize.height: 160
  smooth: true
}
